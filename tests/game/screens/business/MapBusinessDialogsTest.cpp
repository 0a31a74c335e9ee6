/*
 * Exercises the two dialogs opened from the map's business places, showing them directly through
 * the manager with their setup passed as a callback. The automation purchase offers a way to the
 * store, or the purchase itself, depending on the manager's level and the user's cash. The new
 * business dialog holds back its OK button until its light animation is far enough along.
 */
#include <gtest/gtest.h>

#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/screens/business/AutomatePurchaseDialog.h"
#include "game/screens/business/NewBusinessDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "tests/game/screens/GalleryFixture.h"

namespace game {
namespace {

// The dialogs the map's business places open: the automation purchase and the new business.
class MapBusinessDialogsTest : public testing::GalleryFixture {
 protected:
  // Business 1 must be on the current map, since the found pointer is dereferenced without a
  // check.
  static Business& Lemonade() { return *BusinessService::Instance().FindBusinessInMapById(1); }
  AutomatePurchaseDialog& OpenAutomation() {
    auto* dialog = manager->ShowDialogSync<AutomatePurchaseDialog>(DialogID_AutomatePurchaseDialog, false, false,
                                                                   [](AutomatePurchaseDialog& d) { d.StepUp(Lemonade()); });
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  static bool Shown(const engine::Ref<UIButtonPro>& button) { return button->sceneObject().activeSelf(); }
};

TEST_F(MapBusinessDialogsTest, ALockedManagerOffersOnlyTheStoresBoxes) {
  AutomatePurchaseDialog& dialog = OpenAutomation();
  EXPECT_TRUE(Shown(dialog.JumpToUnlockBtn));
  EXPECT_FALSE(Shown(dialog.JumpToUpgradeBtn));
  EXPECT_FALSE(Shown(dialog.BuyBtn));
  EXPECT_TRUE(dialog._levelMissing->activeSelf());
  EXPECT_EQ(dialog._requirementText->text, "Req: Lemonade Stand Manager Lvl 1");
  dialog.JumpToUnlockBtn->onClick.Invoke();
  EXPECT_EQ(manager->currentScreenID, ScreenID::Store);
  EXPECT_TRUE(dialog.IsClosed());
}

TEST_F(MapBusinessDialogsTest, AManagerAtTheLevelOffersThePurchaseGreyedWhileTheCashIsShort) {
  // Character 101 is the Lemonade Stand's manager, and unlocking it meets the required level 1.
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  const double cost = Lemonade().GetAutoCollectInfo().AutoCollectCost();
  struct Case {
    double cash;
    bool affordable;
  };
  // The limit is inclusive: one unit below the cost greys the button, the exact cost enables it.
  // The short case has to come first, because the purchase leaves the stand automated for good.
  for (const Case c : {Case{cost - 1, false}, Case{cost, true}}) {
    SCOPED_TRACE(c.cash);
    // The cash is set before the dialog opens, so the button's state is checked against an amount
    // known at setup.
    SetCash(c.cash);
    AutomatePurchaseDialog& dialog = OpenAutomation();
    EXPECT_TRUE(Shown(dialog.BuyBtn));
    EXPECT_FALSE(Shown(dialog.JumpToUnlockBtn) || Shown(dialog.JumpToUpgradeBtn));
    EXPECT_TRUE(dialog._levelReached->activeSelf());
    EXPECT_EQ(dialog.BuyBtn->interactable(), c.affordable);
    EXPECT_NE(dialog._cashRequirementText->text.find("<sprite=11>"), std::string::npos);
    if (c.affordable) {
      dialog.BuyBtn->onClick.Invoke();
      dialog.BuyBtn->onClick.Invoke();
      EXPECT_TRUE(Lemonade().hasAutoCollect());
      // The user started with exactly the cost, so 0 left also shows that the second click took
      // nothing.
      EXPECT_DOUBLE_EQ(Cash(), 0);
      EXPECT_TRUE(dialog.IsClosed());
    }
    manager->CloseAllDialogs();
    Settle();
  }
}

TEST_F(MapBusinessDialogsTest, TheNewBusinessOkComesAfterTheLightHasSweptAndRunsTheCallbackOnce) {
  int closed = 0;
  auto* dialog = manager->ShowDialogSync<NewBusinessDialog>(DialogID_NewBusinssDialog, false, false, [&](NewBusinessDialog& d) {
    d.StepUp(1, InfluenceType::OneBusiness, [&] { ++closed; });
  });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_businessNameText->text, "Lemonade Stand");
  // The entrance (0.2 s), the pause (0.5 s) and the sweep from -0.5 to 2.2 at 4 a second (0.675 s).
  engine::Application::RunFrames(12);
  // After 12 frames the light is still short of the threshold, and 4 more carry it past. A change
  // to any of the three durations, 1.375 s in sum, can shift this window.
  EXPECT_FALSE(dialog->_okBtn->sceneObject().activeSelf());
  EXPECT_LT(dialog->LightOffset(), NewBusinessDialog::LightShowsOk);
  engine::Application::RunFrames(4);
  EXPECT_TRUE(dialog->_okBtn->sceneObject().activeSelf());
  Shot("tycoon_new_business.png");
  dialog->_okBtn->onClick.Invoke();
  dialog->_okBtn->onClick.Invoke();
  // The callback has run as soon as the click returns, with no frame in between, and the second
  // click does not run it again.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(MapBusinessDialogsTest, ScreenshotOfTheAutomationPurchase) {
  user->UnlockUpgradeable(UpgradeableType::Character, 101);
  OpenAutomation();
  Settle();
  EXPECT_GT(DrawnAround(Shot("tycoon_automate_purchase.png"), {540, 960 + 300}, engine::Color::black()), 300);
}

}  // namespace
}  // namespace game
