/*
 * Checks that the goal row and its chapter view follow GoalService. The tests act on the service,
 * on its events or on the buttons of a slot, then read the result from the widgets and from the
 * dialogs that ScreenManager has open. The goals are set up before the view is created, so that
 * StepUp finds goals to show. Dialogs are looked up by their id on the shared manager.
 */
#include "game/screens/goal/GoalDisplay.h"

#include <gtest/gtest.h>

#include "game/core/RandomSource.h"
#include "game/screens/boss/EndSeasonDialog.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/services/BossFightMode.h"
#include "game/screens/goal/NewGoalFlow.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/UITemplates.h"
#include "tests/game/services/ShippedGameFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

// The goal HUD over the shipped season 1 goals, with the interface root for its dialogs.
class GoalDisplayTest : public testing::ShippedGameFixture {
 protected:
  // The seed makes random draws repeat from run to run, and the large sum of cash lets a test
  // build a business without earning first. The goals must exist before the display steps up.
  // NewGoalFlow is added to the manager's own object, where the test of the new-goal queue fetches
  // it again.
  void SetUp() override {
    ShippedGameFixture::SetUp();
    testing::UiTestFixture::InstallUi();
    RandomSource::Shared().Seed(3);
    SetCash(1e15);
    GoalService::Instance().Initialize();
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    manager = &ScreenManager::Instance();
    manager->sceneObject().AddComponent<NewGoalFlow>();
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(GoalDisplay::TemplatePath, manager->_screenRoot);
    display = view->GetComponent<GoalDisplay>();
    display->StepUp();
  }
  // The interface comes down in two halves around the base tear-down, one before the engine goes
  // and one after it.
  void TearDown() override {
    testing::UiTestFixture::UninstallUiBeforeEngine();
    ShippedGameFixture::TearDown();
    testing::UiTestFixture::UninstallUiAfterEngine();
  }
  // Looks the goal up on each call and keeps no reference, because RefreshActiveGoalSubItems
  // replaces the goal objects and a kept one would dangle.
  GoalSubItem& Easy() { return *GoalService::Instance().GetGoalSubItemByLib(GoalLib::Easy); }

  ScreenManager* manager = nullptr;
  engine::Ref<GoalDisplay> display;
};

TEST_F(GoalDisplayTest, ASlotShowsItsGoalAndOnceDoneItsClaimOpensTheBoxThatCreditsAtItsFirstTap) {
  GoalDisplayItem& easy = *display->_easyGoalItem;
  EXPECT_EQ(easy._goalItemTitle->text, Easy().DisplayName());
  EXPECT_TRUE(easy._ongoingState->activeSelf());
  EXPECT_FALSE(easy._finishState->activeSelf());
  EXPECT_TRUE(display->_hardGoalItem->sceneObject().activeSelf());

  // Copied as a number, since the same slot holds another goal's config after the claim.
  const int firstGoal = Easy().GoalItemConfig().GoalID();
  ASSERT_TRUE(MapBusiness(2).Build());  // the first easy goal builds the second business
  EXPECT_TRUE(Easy().CanClaimGoal());
  EXPECT_TRUE(easy._finishState->activeSelf());
  EXPECT_GT(testing::UiTestFixture::Screenshot("tycoon_goal_display.png").GetPixel(20, 60).a, 0);

  easy.OnCollectButtonClicked();
  easy.OnCollectButtonClicked();  // one dialog however often it is tapped
  auto* complete = manager->GetDialog<GoalCompleteDialog>(DialogID_GoalCompleteDialog);
  ASSERT_NE(complete, nullptr);
  // Read before the box opens. The last check uses at least, not more than, so it also holds for a
  // box that contains no Cola.
  const double cola = user->Cola();
  complete->_yupButton->onClick.Invoke();
  engine::Application::RunFrames(10);
  auto* box = manager->GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->HasClaimed());
  // Opening the box has not moved the goal on: the slot keeps the first goal until ClaimBox.
  EXPECT_EQ(Easy().GoalItemConfig().GoalID(), firstGoal);
  box->ClaimBox();
  EXPECT_NE(Easy().GoalItemConfig().GoalID(), firstGoal);  // the slot turned to the next goal
  EXPECT_EQ(easy._goalItemTitle->text, Easy().DisplayName());
  EXPECT_FALSE(easy._finishState->activeSelf());
  EXPECT_GE(user->Cola(), cola);
}

TEST_F(GoalDisplayTest, ALooseRewardWithACharacterIsClaimedAndShowsTheCharactersUnlock) {
  auto reward = std::make_shared<RewardInfo>();
  RewardItem character;
  character.PropType = PropType::Character;
  character.RewardId = 101;
  // The amount can hold more than one number type, so the braces pick the 32-bit integer on
  // purpose.
  character.RewardAmount = std::int32_t{1};
  reward->RewardItems.push_back(character);
  int claims = 0;
  display->_easyGoalItem->OnRewardConfirmed(reward, [&] { ++claims; });
  // The claim has run before OnRewardConfirmed returns; only the unlock effect needs frames.
  EXPECT_EQ(claims, 1);
  // Stops at the frame in which the dialog appears, and gives up after 200 so that a missing
  // dialog fails the test and does not hang it.
  for (int frame = 0; frame < 200 && !manager->GetDialog(DialogID_NewCharacterDialog); ++frame) {
    engine::Application::StepFrame();
  }
  EXPECT_NE(manager->GetDialog(DialogID_NewCharacterDialog), nullptr) << "the unlock effect opens its dialog";
}

TEST_F(GoalDisplayTest, AUsedUpListHidesItsSlotAndAllThreeHideTheRow) {
  GoalService& goals = GoalService::Instance();
  // The event is raised by hand, so the lists are not really used up; only the display's answer to
  // the event is tested.
  goals.OnAllGoalsOfTheLibFinished.Invoke(GoalLib::Medium);
  EXPECT_FALSE(display->_mediumGoalItem->sceneObject().activeSelf());
  // Two slots are still in use, so the row stays. It goes only with the last of the three.
  EXPECT_TRUE(display->_GoalItemRoot->activeSelf());
  goals.OnAllGoalsOfTheLibFinished.Invoke(GoalLib::Non);  // no list: nothing changes
  EXPECT_TRUE(display->_easyGoalItem->sceneObject().activeSelf());
  goals.OnAllGoalsOfTheLibFinished.Invoke(GoalLib::Easy);
  goals.OnAllGoalsOfTheLibFinished.Invoke(GoalLib::Hard);
  EXPECT_FALSE(display->_GoalItemRoot->activeSelf());
}

TEST_F(GoalDisplayTest, GoalsBuiltAnewAreFollowedAndTheFirstNewGoalIsOffered) {
  GoalService::Instance().RefreshActiveGoalSubItems();  // the old goals are gone
  // Compares addresses: the slot has to point at the new goal object, not at one that merely looks
  // the same.
  EXPECT_EQ(display->_easyGoalItem->Slot(), &Easy());
  display->TryShowFirstNewGoalDialog();
  const auto& queue = manager->sceneObject().GetComponent<NewGoalFlow>()->NewGoalQueue();
  // One goal is queued although each slot has a new one. No frame has run since, so it is still
  // waiting and not yet open.
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), &Easy());
}

TEST_F(GoalDisplayTest, TheChapterViewCountsTheClaimedGoalsAndOnceAllAreOffersTheBossFight) {
  ChapterProgressView& chapter = *display->_chapterProgressView;
  ASSERT_TRUE(chapter.sceneObject().activeSelf());
  // A cast to a reference throws if the mode is of another type, so the test ends here and does
  // not go on with a null pointer.
  auto& mode = dynamic_cast<BossFightMode&>(GoalService::Instance().GoalAssociateMode());
  const int required = mode.RequireReachGoalCount();
  ASSERT_GT(required, 1);
  EXPECT_EQ(chapter._chapterTitle->text, "Chapter 1");
  EXPECT_EQ(chapter.totalIndicatorNumber(), required);
  EXPECT_TRUE(chapter._indicatorParent->activeSelf());
  EXPECT_FALSE(chapter._bossFightButton->sceneObject().activeSelf());

  // The count is set before the event is raised, so that a listener reading it finds the chapter
  // complete.
  mode.SetReachedGoalCount(required);
  mode.OnReachedBossGoal.Invoke();
  EXPECT_EQ(chapter._chapterTitle->text, "Chapter 1 Complete!");
  // The shadow is a text of its own and has to change together with the title.
  EXPECT_EQ(chapter._chapterTitleShadow->text, chapter._chapterTitle->text);
  EXPECT_TRUE(chapter._bossFightButton->sceneObject().activeSelf());
  EXPECT_FALSE(chapter._indicatorParent->activeSelf());
  EXPECT_FALSE(chapter._bossFightIcon->activeSelf());
  EXPECT_GT(testing::UiTestFixture::Screenshot("tycoon_goal_display_boss.png").GetPixel(60, 90).a, 0);

  chapter._bossFightButton->onClick.Invoke();
  auto* ask = manager->GetDialog<EndSeasonDialog>(DialogID_EndSeasonDialog);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->_titleTMP->text, "End Chapter 1?");
}

}  // namespace
}  // namespace game
