/*
 * Follows a store card from the confirmation dialog to the purchase callback. A cola pack reaches
 * the callback directly, while a time skip the user can pay for passes through a second claim
 * dialog that ends on the map. The callback given to the dialog only counts calls, so these tests
 * settle which path is taken and how often, not what is paid.
 */
#include "game/screens/store/ConfirmPurchaseDialog.h"

#include <gtest/gtest.h>

#include "game/screens/store/TimeSkipClaimDialog.h"
#include "game/ui/ScreenBase.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class ConfirmPurchaseDialogTest : public testing::FlowTest<ScreenBase> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Register<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog);
    Register<TimeSkipClaimDialog>(DialogID_TimeSkipClaimDialog);
    BuildScreens();
  }
  ConfirmPurchaseDialog& Confirm(StoreCardViewModel& model) {
    auto* dialog = manager->ShowDialogSync<ConfirmPurchaseDialog>(DialogID_ConfirmPurchaseDialog, true, false);
    dialog->Setup(model, [this](StoreCardViewModel&) { ++purchases; });
    return *dialog;
  }
  static TimeSkipConsumable Skip() {
    TimeSkipConsumable skip;
    skip.skip_hours = 4;
    skip.need_coins = 30;
    return skip;
  }

  int purchases = 0;
};

TEST_F(ConfirmPurchaseDialogTest, AColaPackIsPurchasedOnceHoweverOftenConfirmIsTapped) {
  ColaConsumable colas;
  colas.reward_colas = 10;
  StoreCardViewModel cola(colas, {});
  ConfirmPurchaseDialog& dialog = Confirm(cola);
  dialog.OnClickPurchase();
  dialog.OnClickPurchase();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(manager->GetDialog(DialogID_TimeSkipClaimDialog), nullptr);
}

TEST_F(ConfirmPurchaseDialogTest, AnAffordableTimeSkipTakesTheClaimStepAndEveryCloseOfItShowsTheMap) {
  user.SetCoins(100);
  StoreCardViewModel skip(Skip(), {});
  manager->ShowScreen(ScreenID::Store, true);
  ASSERT_EQ(manager->currentScreenID, ScreenID::Store);
  // With 100 coins against a price of 30 the skip is affordable, so this tap opens the claim
  // dialog and leaves the callback uncalled.
  Confirm(skip).OnClickPurchase();
  EXPECT_EQ(purchases, 0);
  auto* claim = manager->GetDialog<TimeSkipClaimDialog>(DialogID_TimeSkipClaimDialog);
  ASSERT_NE(claim, nullptr);
  claim->OnClickPurchase();
  claim->OnClickPurchase();
  EXPECT_EQ(purchases, 1);
  // The closed claim dialog is looked up only after two frames, which give the close time to
  // finish.
  engine::Application::RunFrames(2);
  EXPECT_EQ(manager->GetDialog(DialogID_TimeSkipClaimDialog), nullptr);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Map);
}

TEST_F(ConfirmPurchaseDialogTest, ATimeSkipWithoutTheCoinsGoesStraightToTheStoresShortage) {
  user.SetCoins(10);
  StoreCardViewModel skip(Skip(), {});
  // 10 coins do not cover 30, yet the callback still runs once: the dialog leaves the refusal to
  // whoever supplied the callback.
  Confirm(skip).OnClickPurchase();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(manager->GetDialog(DialogID_TimeSkipClaimDialog), nullptr);
}

}  // namespace
}  // namespace game
