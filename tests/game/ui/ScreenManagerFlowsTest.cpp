/*
 * Follows the flows in which the screen manager opens dialogs by itself: offline earnings, boss
 * fight and its reward box, save conflict, account binding, and the queue of new goals. Templates
 * registered per dialog id stand in for the real views, with animations off so that opening and
 * closing take effect at once. Tests then raise the events of a service or dialog and read the
 * manager's hooks, often as a log that fixes their order. The economy context points at the
 * fixture's user data, so it is set before the manager is created and cleared after the teardown.
 */
#include "game/ui/ScreenManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"
#include "game/screens/boss/BossFightDialog.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/services/BossService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIResourceDefine.h"

using namespace game;

namespace {

// Replaces the real refresh with a counter, so a test can tell how often the manager asks for one.
class CountingFriendboard : public FriendboardDialog {
 public:
  void RefreshFriendboard() override { ++refreshes; }
  int refreshes = 0;
};

// Opens and closes at once, so a flow's steps can be read frame by frame.
template <class T>
void Quiet(engine::SceneObject& root, DialogID id) {
  // The id is set by hand here because no view asset supplies it.
  engine::Ref<T> dialog = root.AddComponent<T>();
  dialog->_dialogId = id;
  dialog->_playOpenAnim = dialog->_playCloseAnim = false;
}

AwayReward Away(double seconds, double cash) { return AwayReward{TimeSpan::FromSeconds(seconds), cash}; }

class ScreenManagerFlowsTest : public game::testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    // The context keeps a plain pointer to the fixture's member, which is why TearDown resets it.
    EconomyContext::Current().userData = &user;
    manager = &UIRoot();
  }
  void TearDown() override {
    // The base teardown goes first, while the context still points at live user data.
    UiTestFixture::TearDown();
    EconomyContext::Current() = EconomyContext{};
  }

  template <class T>
  static void Register(DialogID id) {
    // The template runs when the manager opens the dialog, not now. Registering the same path
    // again replaces it, which lets a test swap a wrong view for the right one.
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)), [id](engine::SceneObject& root) { Quiet<T>(root, id); });
  }
  void BuildScreens() {
    // RebuildScreens is a task that spreads over frames, so it gets three of them before the step
    // that follows a finished build is called by hand.
    TaskManager::CreateTask(manager->RebuildScreens())->Start();
    engine::Application::RunFrames(3);
    manager->AfterScreensInited();
  }

  UserData user;
  ScreenManager* manager = nullptr;
};

TEST_F(ScreenManagerFlowsTest, WelcomeBackOpensOnlyForMoreThanThirtySecondsAndSomeCash) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  struct Case {
    std::optional<AwayReward> reward;
    bool opens;
  };
  // Both limits are strict: 30 seconds is too short and 30.5 is enough, while cash of 0 or less
  // never opens the dialog. A missing reward opens nothing either.
  const Case cases[] = {
      {std::nullopt, false}, {Away(30, 100), false}, {Away(31, 0), false}, {Away(31, -5), false}, {Away(30.5, 0.01), true},
  };
  for (const Case& c : cases) {
    manager->CheckWelcomeBack(c.reward);
    auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
    ASSERT_EQ(dialog != nullptr, c.opens);
    if (dialog != nullptr) {
      EXPECT_DOUBLE_EQ(dialog->ShownAwayReward().AwayCashAmount, c.reward->AwayCashAmount);
      // Closed so that the next row starts with no dialog, since an open one would block it.
      dialog->Close();
    }
  }
}

TEST_F(ScreenManagerFlowsTest, WelcomeBackNeverOpensTwiceAndOpensAgainOnceClosed) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  std::vector<DialogID> opened;
  manager->onDialogOpened.Add([&](DialogBase& dialog) { opened.push_back(dialog.DialogId()); });
  manager->CheckWelcomeBack(Away(60, 10));
  // Ignored while the first dialog is open, which also keeps its 10 in cash instead of taking the
  // 20.
  manager->CheckWelcomeBack(Away(90, 20));
  ASSERT_EQ(opened.size(), 1u);
  auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  EXPECT_DOUBLE_EQ(dialog->ShownAwayReward().AwayCashAmount, 10);
  dialog->Close();
  manager->CheckWelcomeBack(Away(90, 20));
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ScreenManagerFlowsTest, AfterTheBuildNewOfflineEarningsOpenTheDialogUntilATearDown) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  BuildScreens();
  EXPECT_FALSE(manager->IsAnyDialogOpen());  // no record yet
  // The build has subscribed the manager to this event, so new earnings open the dialog without a
  // call to CheckWelcomeBack.
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  ASSERT_NE(dialog, nullptr);
  dialog->Close();

  // A chapter change tears the screens down and ends the subscription, so the same event does
  // nothing until the next build subscribes again.
  manager->OnChapterChanged();
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  BuildScreens();
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  EXPECT_TRUE(manager->IsAnyDialogOpen());
}

TEST_F(ScreenManagerFlowsTest, AFlowWhoseDialogIsMissingOrOfAnotherKindEndsWithNothingOpen) {
  manager->CheckWelcomeBack(Away(60, 10));
  EXPECT_TRUE(Logged("dialog 7 has no view template"));
  EXPECT_FALSE(manager->IsAnyDialogOpen());

  // Puts a dialog of another class under the welcome-back id. The manager must notice the wrong
  // kind, log it and leave nothing open.
  Register<FriendboardDialog>(DialogID_WelcomeBackDialog);
  manager->CheckWelcomeBack(Away(60, 10));
  EXPECT_TRUE(Logged("dialog 7 is not of the kind its opener expects"));
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  // Nothing is left marked open: the right template opens it.
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  manager->CheckWelcomeBack(Away(60, 10));
  EXPECT_NE(manager->GetDialog<WelcomeBackDialog>(), nullptr);
}

TEST_F(ScreenManagerFlowsTest, BossFightRelaysItsStartAndItsEndOpensTheBoxWithTheClaim) {
  Register<BossFightDialog>(DialogID_BossFightDialog);
  Register<LumoBoxDialog>(DialogID_LumoBoxDialog);
  BuildScreens();
  std::vector<std::string> log;
  manager->OnBossFightStartCallback.Add([&](BossFightDialog&) { log.push_back("start"); });
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });

  manager->StartBossFight();
  auto* fight = manager->GetDialog<BossFightDialog>(DialogID_BossFightDialog);
  ASSERT_NE(fight, nullptr);
  EXPECT_FALSE(manager->MapScreen()->sceneObject().activeSelf());  // full screen
  // The dialog's own events are raised directly, so no fight has to be played. The manager passes
  // the start on to its callback.
  fight->OnBossFightStart.Invoke(*fight);
  fight->OnBossFightSuccFinished.Invoke(*fight);
  // The end of the fight closes its dialog, number 12, through the same hook as any other close,
  // and opens the box.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "closed 12"}));
  auto* box = manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->ClaimAction());
  // Opening the box claims nothing yet. The stage moves from the floor value to 0 only when the
  // claim action is called.
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), BossService::FLOOR_STAGE_INDEX);
  box->ClaimAction()();
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), 0);

  // The closed fight no longer answers its end.
  fight->OnBossFightSuccFinished.Invoke(*fight);
  box->Close();
  EXPECT_EQ(manager->GetDialog(DialogID_LumoBoxDialog), nullptr);
}

TEST_F(ScreenManagerFlowsTest, BossFightWithoutTheBoxTemplateClosesTheFightAndClaimsNothing) {
  Register<BossFightDialog>(DialogID_BossFightDialog);
  manager->StartBossFight();
  auto* fight = manager->GetDialog<BossFightDialog>(DialogID_BossFightDialog);
  ASSERT_NE(fight, nullptr);
  // Without a box there is nobody to call the claim, so the stage stays at the floor value
  // although the fight has closed.
  fight->OnBossFightSuccFinished.Invoke(*fight);
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  EXPECT_TRUE(Logged("dialog 13 has no view template"));
  EXPECT_EQ(BossService::Instance().CurrentStageIndex(), BossService::FLOOR_STAGE_INDEX);
}

TEST_F(ScreenManagerFlowsTest, SaveConflictOpensTheSelectionWithBothSummaries) {
  Register<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
  // Each summary gets a different field, so that mixing up local and remote would show.
  UserSummaryData local;
  local.Coins = 7;
  UserSummaryData remote;
  remote.SeasonIndex = 3;
  manager->OnUserDataConflict(local, remote);
  auto* dialog = manager->GetDialog<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Local().Coins, 7);
  EXPECT_EQ(dialog->Remote().SeasonIndex, 3);
  // The overlay must not stay up over a dialog that waits for the player's choice.
  EXPECT_FALSE(manager->_overlay->sceneObject().activeSelf());
}

TEST_F(ScreenManagerFlowsTest, FirstBindShowsTheAutosaveToastWithItsCloseButton) {
  manager->OnFbFirstTimeBind();
  auto* toast = manager->GetDialog<ToastDialog>(DialogID_ToastDialog);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->_titleText->text, "Login Successful");
  EXPECT_EQ(toast->_messageText->text, "Your progress will be autosaved.");
  EXPECT_EQ(toast->_buttonText->text, "Ok");
  EXPECT_TRUE(toast->_closeBtn->sceneObject().activeSelf());
}

TEST_F(ScreenManagerFlowsTest, PermanentEventUpdateRefreshesAnOpenFriendsBoardOnlyWithABoundAccount) {
  // The process id keeps test processes that run side by side from sharing one file, and a
  // leftover from an earlier run is removed first.
  const auto file = std::filesystem::temp_directory_path() / ("flows-prefs-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  engine::KeyValueStore store(file);
  PrefsHelper::Instance().SetStore(&store);
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogId_FriendleaderDialog)),
                              [](engine::SceneObject& root) { Quiet<CountingFriendboard>(root, DialogId_FriendleaderDialog); });
  manager->OnPermanentEventStateUpdate();  // nothing open, nothing bound: nothing happens

  // With the board open but no bound account the count stays at 0; it needs both to reach 1, and
  // closing the board stops it there.
  auto* board = manager->ShowDialogSync<CountingFriendboard>(DialogId_FriendleaderDialog, false, false);
  ASSERT_NE(board, nullptr);
  manager->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 0);
  PrefsHelper::Instance().SetHasBindFbAccount(true);
  manager->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 1);
  board->Close();
  manager->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 1);

  // The helper outlives this test but the store is a local, so the pointer is taken back before
  // the store is destroyed.
  PrefsHelper::Instance().SetStore(nullptr);
  std::filesystem::remove(file);
}

// Goals with definitions, as the goal service would hand them over.
class NewGoalQueueTest : public ScreenManagerFlowsTest {
 protected:
  // Makes a goal with a definition and keeps it in the fixture. The vector holds pointers, so a
  // returned reference stays valid when further goals are added.
  GoalSubItem& Goal(int goalId) {
    auto& goal = goals.emplace_back(std::make_unique<GoalSubItem>(std::make_shared<GoalData>()));
    GoalItemConfig config;
    config._goalID = goalId;
    config._goalType = GoalType::TotalCustomerRequirement;
    config._parameter = "10";
    goal->SetGoalItemConfig(config);
    return *goal;
  }
  // Frames until a new-goal dialog is open, at most limit.
  int FramesUntilOpen(int limit) {
    // Steps first and looks afterwards, so 1 means that the dialog opened in the very next frame.
    // The result is -1 if it stays closed throughout.
    for (int frame = 1; frame <= limit; ++frame) {
      engine::Application::StepFrame();
      if (manager->GetDialog(DialogID_NewGoal) != nullptr) {
        return frame;
      }
    }
    return -1;
  }
  std::vector<std::unique_ptr<GoalSubItem>> goals;
};

TEST_F(NewGoalQueueTest, OnlyGoalsWithADefinitionNotYetShownInAnEarlySeasonAreQueued) {
  GoalSubItem& shown = Goal(4);
  // Marks goal 4 as already shown in season 1, so the manager must pass over it. The null goal and
  // the one without a definition are passed over as well.
  user.PermanentUserData()->UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(4, 1);
  GoalSubItem undefined(std::make_shared<GoalData>());
  manager->TryShowNewGoalDialog(nullptr);
  manager->TryShowNewGoalDialog(&undefined);
  manager->TryShowNewGoalDialog(&shown);
  EXPECT_TRUE(manager->NewGoalQueue().empty());
  GoalSubItem& fresh = Goal(5);
  manager->TryShowNewGoalDialog(&fresh);
  EXPECT_EQ(manager->NewGoalQueue().size(), 1u);

  user.PermanentUserData()->SetActiveSeasonIndex(4);  // past the view setting's last season (3)
  // A fresh goal with a definition, rejected for its season alone: 4 lies past the last allowed 3,
  // and the queue keeps its one entry.
  manager->TryShowNewGoalDialog(&Goal(6));
  EXPECT_EQ(manager->NewGoalQueue().size(), 1u);
}

TEST_F(NewGoalQueueTest, QueuedGoalsOpenOneAtATimeAfterHalfASecondOfQuiet) {
  Register<NewGoalDialog>(DialogID_NewGoal);
  std::vector<std::string> log;
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  manager->onNewGoalDialogClosed.Add([&](GoalSubItem& goal) { log.push_back("goal " + std::to_string(goal.GoalItemConfig().GoalID())); });
  manager->TryShowNewGoalDialog(&Goal(1));
  manager->TryShowNewGoalDialog(&Goal(2));

  // 0.5 s at 30 frames a second, strictly more.
  const int first = FramesUntilOpen(30);
  EXPECT_GE(first, 15);
  EXPECT_LE(first, 17);
  auto* dialog = manager->GetDialog<NewGoalDialog>(DialogID_NewGoal);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GoalSubItem()->GoalItemConfig().GoalID(), 1);
  // The goal is recorded as shown when its dialog opens, not when it closes. The arguments are the
  // goal id and the season.
  EXPECT_TRUE(user.CurrentUserVariedData()->UiDisplayer()->NewGoalDisplayerData()->HasShowedNewGoalDialog(1, 1));
  engine::Application::RunFrames(30);  // an open dialog holds the queue
  EXPECT_EQ(manager->NewGoalQueue().size(), 1u);

  dialog->Close();
  // For a new goal the general hook comes first and the goal's own hook second, the reverse of the
  // goal-complete dialog.
  EXPECT_EQ(log, (std::vector<std::string>{"closed 22", "goal 1"}));
  // The quiet time starts again from zero after a close, so the second goal waits the full half
  // second too, however long it has been queued.
  const int second = FramesUntilOpen(30);
  EXPECT_GE(second, 15);
  EXPECT_LE(second, 17);
  EXPECT_EQ(manager->GetDialog<NewGoalDialog>(DialogID_NewGoal)->GoalSubItem()->GoalItemConfig().GoalID(), 2);
}

TEST_F(NewGoalQueueTest, FullScreenAndTheOverlayHoldTheQueueAndASeasonChangeDropsIt) {
  Register<NewGoalDialog>(DialogID_NewGoal);
  manager->TryShowNewGoalDialog(&Goal(1));
  manager->SetFullScreen(true);
  // 30 frames are twice the normal wait, so -1 shows that the queue is held and not merely slow.
  EXPECT_EQ(FramesUntilOpen(30), -1);
  manager->SetFullScreen(false);
  manager->ShowOverlay();
  EXPECT_EQ(FramesUntilOpen(30), -1);
  manager->HideOverlay();
  // Time spent held does not count towards the quiet: once the overlay is gone, the full 15 frames
  // are needed.
  EXPECT_GE(FramesUntilOpen(30), 15);
  manager->GetDialog(DialogID_NewGoal)->Close();

  manager->TryShowNewGoalDialog(&Goal(2));
  manager->OnChapterChanged();
  EXPECT_TRUE(manager->NewGoalQueue().empty());
  // The dropped goal must not turn up later either.
  EXPECT_EQ(FramesUntilOpen(30), -1);
}

TEST_F(ScreenManagerFlowsTest, AGoalCompleteDialogReportsItsGoalBeforeTheClosedHook) {
  Register<GoalCompleteDialog>(DialogID_GoalCompleteDialog);
  GoalSubItem goal(std::make_shared<GoalData>());
  std::vector<std::string> log;
  manager->onGoalCompletedDialogClosed.Add([&](GoalSubItem& closed) { log.push_back(&closed == &goal ? "goal" : "other goal"); });
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  // The callback fills the dialog with its goal while it is being opened, which the close hook
  // needs in order to report it.
  manager->ShowDialogSync<GoalCompleteDialog>(DialogID_GoalCompleteDialog, false, false,
                                              [&](GoalCompleteDialog& dialog) { dialog.InitDialog(goal, {}); });
  manager->CloseDialog(DialogID_GoalCompleteDialog);
  // The goal is reported before the general hook, so a listener to that hook can rely on the goal
  // having been handled.
  EXPECT_EQ(log, (std::vector<std::string>{"goal", "closed 23"}));
}

TEST_F(NewGoalQueueTest, GoalDialogsStillClosingAfterATownSwitchNoLongerReportTheirGoals) {
  // Both close with their animation, so they finish after the tear-down.
  for (DialogID id : {DialogID_NewGoal, DialogID_GoalCompleteDialog}) {
    // Quiet is not used here: the animation flags keep their defaults, so a close takes several
    // frames.
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)), [id](engine::SceneObject& root) {
      engine::SceneObject::Create("Content", engine::Ref<engine::SceneObject>(&root));
      if (id == DialogID_NewGoal) {
        root.AddComponent<NewGoalDialog>()->_dialogId = id;
      } else {
        root.AddComponent<GoalCompleteDialog>()->_dialogId = id;
      }
    });
  }
  std::vector<std::string> log;
  manager->onDialogClosed.Add([&](DialogID id) { log.push_back("closed " + std::to_string(id)); });
  manager->onNewGoalDialogClosed.Add([&](GoalSubItem&) { log.push_back("new goal"); });
  manager->onGoalCompletedDialogClosed.Add([&](GoalSubItem&) { log.push_back("goal completed"); });
  manager->TryShowNewGoalDialog(&Goal(1));
  ASSERT_GT(FramesUntilOpen(30), 0);
  manager->ShowDialogSync<GoalCompleteDialog>(DialogID_GoalCompleteDialog, false, false,
                                              [&](GoalCompleteDialog& dialog) { dialog.InitDialog(Goal(2), {}); });
  // Gives the dialogs time to open before the town switch starts to close them.
  engine::Application::RunFrames(10);

  TaskManager::CreateTask(manager->OnContentChange())->Start();
  // Destroys the goals while both dialogs are still closing. A late report would hand listeners a
  // reference to a destroyed goal, so the manager must have dropped those two hooks by now.
  goals.clear();  // the goal service's new town
  engine::Application::RunFrames(10);
  // The general hook still fires for both, as it passes only an id.
  EXPECT_EQ(log, (std::vector<std::string>{"closed 22", "closed 23"}));
}

}  // namespace
