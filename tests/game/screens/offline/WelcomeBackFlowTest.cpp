/*
 * Hands made-up rewards to the welcome-back flow, by direct call and through the business
 * service's event, and asks the screen manager whether a dialog opened and which reward it holds.
 * One dialog is open at a time, and a missing or wrong template must end with nothing open and
 * nothing blocking the next try. The event reaches the flow only between a screen build and the
 * next chapter change.
 */
#include "game/screens/offline/WelcomeBackFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/economy/BusinessService.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

AwayReward Away(double seconds, double cash) { return AwayReward{TimeSpan::FromSeconds(seconds), cash}; }

class WelcomeBackFlowTest : public testing::FlowTest<WelcomeBackFlow> {};

TEST_F(WelcomeBackFlowTest, WelcomeBackOpensOnlyForMoreThanThirtySecondsAndSomeCash) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  struct Case {
    std::optional<AwayReward> reward;
    bool opens;
  };
  // Both limits are exclusive: exactly 30 seconds or zero cash opens nothing, while 30.5 seconds
  // with 0.01 does, so fractions of a second count.
  const Case cases[] = {
      {std::nullopt, false}, {Away(30, 100), false}, {Away(31, 0), false}, {Away(31, -5), false}, {Away(30.5, 0.01), true},
  };
  for (const Case& c : cases) {
    flow->CheckWelcomeBack(c.reward);
    auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
    ASSERT_EQ(dialog != nullptr, c.opens);
    if (dialog != nullptr) {
      // Only the case that opens gets here, and it has a reward, so the optional can be
      // dereferenced.
      EXPECT_DOUBLE_EQ(dialog->ShownAwayReward().AwayCashAmount, c.reward->AwayCashAmount);
      dialog->Close();
    }
  }
}

TEST_F(WelcomeBackFlowTest, WelcomeBackNeverOpensTwiceAndOpensAgainOnceClosed) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  std::vector<DialogID> opened;
  manager->onDialogOpened.Add([&](DialogBase& dialog) { opened.push_back(dialog.DialogId()); });
  flow->CheckWelcomeBack(Away(60, 10));
  // The second reward is dropped, not merged: the open dialog keeps the 10 of the first.
  flow->CheckWelcomeBack(Away(90, 20));
  ASSERT_EQ(opened.size(), 1u);
  auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  EXPECT_DOUBLE_EQ(dialog->ShownAwayReward().AwayCashAmount, 10);
  dialog->Close();
  flow->CheckWelcomeBack(Away(90, 20));
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WelcomeBackFlowTest, AfterTheBuildNewOfflineEarningsOpenTheDialogUntilATearDown) {
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  BuildScreens();
  EXPECT_FALSE(manager->IsAnyDialogOpen());  // no record yet
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  auto* dialog = manager->GetDialog<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  ASSERT_NE(dialog, nullptr);
  dialog->Close();

  // The chapter change takes the screens down, so the same reward that opened the dialog before
  // must go unheard until the next build.
  manager->OnChapterChanged();
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  BuildScreens();
  BusinessService::Instance().OnObtainedAwayReward.Invoke(Away(45, 3));
  EXPECT_TRUE(manager->IsAnyDialogOpen());
}

TEST_F(WelcomeBackFlowTest, AFlowWhoseDialogIsMissingOrOfAnotherKindEndsWithNothingOpen) {
  engine::Templates::ResetForTests();  // the dialog table's template gone
  flow->CheckWelcomeBack(Away(60, 10));
  EXPECT_TRUE(Logged("dialog 7 has no view template"));
  EXPECT_FALSE(manager->IsAnyDialogOpen());

  // Another dialog class under the same id: a template is found this time, but the typed open has
  // to fail and leave nothing behind.
  Register<FriendboardDialog>(DialogID_WelcomeBackDialog);
  flow->CheckWelcomeBack(Away(60, 10));
  EXPECT_TRUE(Logged("dialog 7 is not of the kind its opener expects"));
  EXPECT_FALSE(manager->IsAnyDialogOpen());
  // Nothing is left marked open: the right template opens it.
  Register<WelcomeBackDialog>(DialogID_WelcomeBackDialog);
  flow->CheckWelcomeBack(Away(60, 10));
  EXPECT_NE(manager->GetDialog<WelcomeBackDialog>(), nullptr);
}

}  // namespace
}  // namespace game
