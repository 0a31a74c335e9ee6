/*
 * Plays the guide service against small guides written to a temporary asset root. A test writes
 * its files, starts the service, reports closed dialogs as events and reads the result from the
 * dialog and from two lists: CheckList with the guides waiting for their event, and RetryList with
 * those that fired but could not be shown. Time passes only through the frames a test runs, and
 * retries come at intervals of that time. The files and any finished ids must be in place before
 * Start, which loads the guides.
 */
#include "game/guide/GuideService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "game/economy/EconomyContext.h"
#include "game/guide/GuideConditions.h"
#include "game/guide/GuideDialog.h"
#include "game/player/DataStore.h"
#include "game/services/GoalService.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/guide/GuideTestContent.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class GuideServiceTest : public testing::UiTestFixture {
 protected:
  // The asset root is switched before any test calls Start, so the service finds the test's guides
  // instead of the shipped ones.
  void SetUp() override {
    UiTestFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    // The context keeps a pointer to a member of this fixture, which is why TearDown replaces the
    // context.
    EconomyContext::Current().userData = &user;
    content = std::make_unique<testing::GuideTestContent>();
    screens = &UIRoot();
  }
  void TearDown() override {
    UiTestFixture::TearDown();
    // Removes the temporary files and resets the asset root, after the interface that used them is
    // torn down.
    content.reset();
    EconomyContext::Current() = EconomyContext{};
  }

  GuideService& Start() {
    GuideService& service = GuideService::Instance();
    service.Initialize();
    return service;
  }
  // The close of a dialog of that id, as the screen manager reports it.
  void Closed(DialogID id) { screens->onDialogClosed.Invoke(id); }
  GuideDialog* Dialog() const { return screens->GetDialog<GuideDialog>(DialogID_GuideDialog); }
  // 0 stands for no guide, so the guides written by the tests have other ids.
  int Shown() const {
    GuideDialog* dialog = Dialog();
    return dialog && dialog->CurGuideNodeGraph() ? dialog->CurGuideNodeGraph()->GuideId() : 0;
  }
  // Taps the shown bubble: a one-step guide ends.
  void TapBubble() {
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->_bubbleNextButton->onClick.Invoke();
    // The click only starts the end of the guide; the frames let it take effect before the test
    // looks.
    engine::Application::RunFrames(2);
  }
  // Counts 30 frames to the second and adds one to land past the mark: 0.6 gives 19 frames, 1.2
  // gives 37.
  void RunSeconds(float seconds) { engine::Application::RunFrames(static_cast<int>(seconds * 30) + 1); }
  static bool Holds(const std::vector<GuideNodeGraph*>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](GuideNodeGraph* g) { return g->GuideId() == id; });
  }

  UserData user;
  std::unique_ptr<testing::GuideTestContent> content;
  ScreenManager* screens = nullptr;
};

TEST_F(GuideServiceTest, OfTwoGuidesFiredByOneEventOnlyTheEarlierShowsAndTheLaterIsNotKept) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  content->Write("Season1", "b", testing::BubbleGuide(12, DialogID_NewGoal));
  content->Write("Common", "c", testing::BubbleGuide(13, DialogID_NewGoal));
  GuideService& service = Start();
  ASSERT_EQ(service.CheckList().size(), 3u);
  EXPECT_EQ(service.CheckList()[2]->GuideId(), 13);  // the common guides come last
  Closed(DialogID_NewGoal);
  EXPECT_EQ(Shown(), 11);
  EXPECT_TRUE(service.InGuide());
  // Losing to another guide on the same event drops 12 and 13; being fired while a guide is
  // already open, as in a later test, keeps a guide for retry.
  EXPECT_TRUE(service.RetryList().empty());
}

TEST_F(GuideServiceTest, TheGuidesOwnDialogCountsAsAnOpenDialog) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  Start();
  // Holds while no dialog is open, the reverse of what its name suggests.
  GuideConditionAnyDialogOpen noDialog;
  GuideConditionDialogExist guideOpen;
  guideOpen._dialogId = DialogID_GuideDialog;
  EXPECT_TRUE(noDialog.CanGuide());
  EXPECT_FALSE(guideOpen.CanGuide());
  Closed(DialogID_NewGoal);
  ASSERT_EQ(Shown(), 11);
  EXPECT_FALSE(noDialog.CanGuide());
  EXPECT_TRUE(guideOpen.CanGuide());
}

TEST_F(GuideServiceTest, AGuideFiredWhileAnotherIsOpenShowsAtTheFirstRetryAfterItsEnd) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  content->Write("Season1", "b", testing::BubbleGuide(12, DialogID_ToastDialog));
  GuideService& service = Start();
  Closed(DialogID_NewGoal);
  // Comes while 11 is still open, so 12 goes to the retry list.
  Closed(DialogID_ToastDialog);
  EXPECT_EQ(Shown(), 11);
  EXPECT_TRUE(Holds(service.RetryList(), 12));
  TapBubble();
  // The end is saved: in the player data and marked for the next save.
  EXPECT_TRUE(service.IsFinished(11));
  EXPECT_TRUE(user.CurrentUserVariedData()->UiDisplayer()->GuideDisplayerData()->IsFinished(11));
  EXPECT_TRUE(DataStore::Instance().IsDirty());
  EXPECT_FALSE(Holds(service.CheckList(), 11));
  // The end of 11 does not bring up 12 by itself; that waits for the timed retry.
  EXPECT_EQ(Shown(), 0);
  RunSeconds(GuideService::CACHE_GUIDE_CHECK_TIME + 0.1f);
  EXPECT_EQ(Shown(), 12);
  TapBubble();
  EXPECT_TRUE(service.RetryList().empty());
}

TEST_F(GuideServiceTest, TheEndOfAGuideIsTheEventOfTheNextOne) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  content->Write("Season1", "b",
                 testing::BubbleGuide(12, DialogID_GuideDialog, R"([{"kind": "GuideConditionGuideFinished", "_guideId": 11}])"));
  Start();
  Closed(DialogID_NewGoal);
  EXPECT_EQ(Shown(), 11);
  TapBubble();
  // Shown without waiting for a retry: the end of 11 must be recorded by the time its dialog's
  // close is reported, or the condition of 12 would fail.
  EXPECT_EQ(Shown(), 12);
}

TEST_F(GuideServiceTest, WithTheSwitchOffNothingShowsOrWaitsAndTheWaitingStay) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  content->Write("Season1", "b", testing::BubbleGuide(12, DialogID_ToastDialog));
  GuideService& service = Start();
  Closed(DialogID_NewGoal);
  Closed(DialogID_ToastDialog);  // 12 waits behind 11
  service.SetGuideSwitch(false);
  service.CloseGuide();
  engine::Application::RunFrames(2);
  // The event for 11 falls while the switch is off and is lost, not saved up for later.
  Closed(DialogID_NewGoal);
  RunSeconds(1.2f);
  EXPECT_EQ(Shown(), 0);
  // Only 12 is left: 11 was shown straight from its event, so closing it did not put it on this
  // list.
  EXPECT_EQ(service.RetryList().size(), 1u);
  EXPECT_TRUE(Holds(service.RetryList(), 12));
  service.SetGuideSwitch(true);
  // Has to be longer than CACHE_GUIDE_CHECK_TIME, so that a retry falls within it.
  RunSeconds(0.6f);
  EXPECT_EQ(Shown(), 12);
}

TEST_F(GuideServiceTest, TheBossGoalIsHeardFromTheSeasonGoalModeInPlayNotOnlyTheFirst) {
  // A check without context: the cash trigger fires on it, whatever the mode.
  content->Write("Season1", "a", R"({"_guideId": 31, "_originGuideNode": "a", "steps": [{"id": "a",
      "kind": "GuideBubbleNode", "_guideTriggers": [{"kind": "GuideTriggerCollectionCashNum", "_collectionCashNum": 0}]}]})");
  Start();
  GoalService& goals = GoalService::Instance();
  // Going to mode 1 and back makes the service follow the change; a listener attached only once,
  // at Start, could miss the call below.
  goals.ChangeGoalAssociateMode(1);  // the event town's mode replaces the first
  goals.ChangeGoalAssociateMode(0);
  goals.GoalAssociateMode().OnReachedBossGoal.Invoke();
  EXPECT_EQ(Shown(), 31);
}

TEST_F(GuideServiceTest, AFinishedGuideIsNeverLoadedAgain) {
  // Marked before Start, since the finished guides are left out while loading.
  user.CurrentUserVariedData()->UiDisplayer()->GuideDisplayerData()->AddFinishedGuidStepId(11);
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  GuideService& service = Start();
  EXPECT_TRUE(service.CheckList().empty());
  Closed(DialogID_NewGoal);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(GuideServiceTest, AGuideShownFromTheRetryListAndClosedFromOutsideShowsAgainAtItsStep) {
  content->Write("Season1", "a", testing::BubbleGuide(11, DialogID_NewGoal));
  content->Write("Season1", "b", testing::BubbleGuide(12, DialogID_ToastDialog));
  GuideService& service = Start();
  Closed(DialogID_NewGoal);
  Closed(DialogID_ToastDialog);
  TapBubble();
  RunSeconds(0.6f);
  ASSERT_EQ(Shown(), 12);
  // Closing from outside is not an end: 12 stays unfinished and, having come from the retry list,
  // is shown again by the next retry.
  service.CloseGuide();
  engine::Application::RunFrames(2);
  EXPECT_FALSE(service.IsFinished(12));
  RunSeconds(0.6f);
  EXPECT_EQ(Shown(), 12);
}

TEST_F(GuideServiceTest, AClickStepWaitsForItsTargetInsteadOfLosingTheGuide) {
  content->Write("Season1", "a", R"({"_guideId": 21, "_originGuideNode": "tap", "steps": [
      {"id": "tap", "kind": "GuideClickUiNode", "_guideUiGameObjectPath": "UIRoot/Later/Button", "_arrowDirection": 3,
       "_guideTriggers": [{"kind": "GuideTriggerDialogClose", "_dialogId": 22}]}]})");
  GuideService& service = Start();
  Closed(DialogID_NewGoal);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(service.IsFinished(21));
  EXPECT_TRUE(Holds(service.RetryList(), 21));
  // Long enough for retries to fail on the missing target, and the guide must survive them.
  RunSeconds(1.2f);
  EXPECT_EQ(Shown(), 0);
  // The target is built: the next retry shows the guide at its step.
  engine::Ref<engine::SceneObject> later = engine::SceneObject::Create("Later", engine::Ref<engine::SceneObject>(&screens->sceneObject()));
  // Completes the path UIRoot/Later/Button that the step names.
  engine::SceneObject::Create("Button", later);
  RunSeconds(0.6f);
  EXPECT_EQ(Shown(), 21);
  ASSERT_NE(Dialog()->OriginGuideGo(), nullptr);
  EXPECT_EQ(Dialog()->OriginGuideGo()->name(), "Button");
}

}  // namespace
}  // namespace game
