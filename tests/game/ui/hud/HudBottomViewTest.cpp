/*
 * Taps the bottom menu's buttons and checks the screen shown, the selected button and the icon
 * scale. A tap goes straight to the button's onClick; the screen changes and the menu's selection
 * goes with it, so a return to the map clears the selection. The last test raises unlock events on
 * the EventBus and watches a locked button come alive.
 */
#include "game/ui/hud/HudBottomView.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/services/EventBus.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/hud/HudManager.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

// The HUD over the map for a player whose store and character gallery are open and whose
// business gallery is still locked.
class HudBottomViewTest : public testing::FlowTest<ScreenFlow> {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The features are unlocked before BuildScreens, so these two buttons start unlocked.
    user.FeatureSwitcher()->SetIsStoreGalleryUnlocked(true);
    user.FeatureSwitcher()->SetIsCharacterGalleryUnlocked(true);
    BuildScreens();
    engine::Application::StepFrame();
    menu = HudManager::Instance()->GetHudBottomView();
    ASSERT_TRUE(menu);
  }

  HudMenuButton& Button(std::size_t index) const { return *menu->_menuButtons[index]; }
  // Invokes the event directly, without pointer input, so a tap made this way does not show
  // whether the button is interactable.
  static void Tap(HudMenuButton& button) { button._Button->onClick.Invoke(); }
  // Runs 10 frames before reading, so a call moves the whole scene on and not just this button.
  static float IconScale(HudMenuButton& button) {
    engine::Application::RunFrames(10);  // past the 0.2 s grow or shrink
    return button._Icon->localScale().x;
  }

  engine::Ref<HudBottomView> menu;
};

TEST_F(HudBottomViewTest, TheStoreButtonOpensTheStoreAndASecondTapReturnsToTheMap) {
  HudMenuButton& store = Button(HudBottomView::StoreIndex);
  Tap(store);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Store);
  EXPECT_EQ(menu->SelectedButton(), &store);
  EXPECT_FLOAT_EQ(IconScale(store), HudMenuButton::SelectedScale);
  Tap(store);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Map);
  EXPECT_EQ(menu->SelectedButton(), nullptr);
  EXPECT_FLOAT_EQ(IconScale(store), 1);
}

TEST_F(HudBottomViewTest, AnotherButtonTakesOverTheSelection) {
  HudMenuButton& characters = Button(HudBottomView::CharacterIndex);
  HudMenuButton& store = Button(HudBottomView::StoreIndex);
  Tap(characters);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Character);
  Tap(store);
  EXPECT_EQ(manager->currentScreenID, ScreenID::Store);
  EXPECT_EQ(menu->SelectedButton(), &store);
  // IconScale runs the frames for both icons, so the store's scale can be read directly on the
  // next line.
  EXPECT_FLOAT_EQ(IconScale(characters), 1);
  EXPECT_FLOAT_EQ(store._Icon->localScale().x, HudMenuButton::SelectedScale);
  // Any way back to the map deselects.
  manager->ShowScreen(ScreenID::Map, false);
  EXPECT_EQ(menu->SelectedButton(), nullptr);
}

TEST_F(HudBottomViewTest, ALockedButtonIsGreyAndDeadUntilItsFeatureUnlocks) {
  HudMenuButton& businesses = Button(HudBottomView::BusinessIndex);
  EXPECT_TRUE(businesses.IsLocked());
  EXPECT_FALSE(businesses._Button->interactable());
  // A set material is what marks the grey look; an unlocked button's icon has none.
  EXPECT_TRUE(businesses._IconImage->material) << "grey";
  EXPECT_FALSE(Button(HudBottomView::CharacterIndex)._IconImage->material);
  EventBus::Instance().HandleNewEventUnlocked(EventType::STORE_GALLERY_UNLOCKED);
  EXPECT_TRUE(businesses.IsLocked()) << "another feature's event";
  // The event alone unlocks the button here; the test sets no feature flag for it.
  EventBus::Instance().HandleNewEventUnlocked(EventType::BUSINESS_GALLERY_UNLOCKED);
  EXPECT_FALSE(businesses.IsLocked());
  EXPECT_TRUE(businesses._Button->interactable());
  EXPECT_FALSE(businesses._IconImage->material);
  EXPECT_FALSE(businesses._Background->material);
}

}  // namespace
}  // namespace game
