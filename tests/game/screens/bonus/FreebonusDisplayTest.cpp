/*
 * Checks when the free bonus bubble shows itself and what a tap on it does. SetUp places the
 * bubble from its template in the screen root, over a fresh player and a configuration that offers
 * 20 cola. The first test adds a place and an offer one after the other and finds the bubble still
 * hidden for want of a video. The second calls the tap handler directly, which works on the offer
 * alone and needs no visible bubble.
 */
#include "game/screens/bonus/FreebonusDisplay.h"

#include <gtest/gtest.h>

#include "game/economy/EconomyContext.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/player/UserData.h"
#include "game/screens/bonus/FreebonusDialog.h"
#include "game/services/bonus/FreeBonusService.h"
#include "tests/game/screens/DialogShotFixture.h"

namespace game {
namespace {

// The bubble from its template beside places of its own; no video is ready in a bare game.
class FreebonusDisplayTest : public testing::DialogShotFixture {
 protected:
  void SetUp() override {
    DialogShotFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
    LumoRemoteConfig remote;
    remote.bonus_config->main_map.emplace().free_bonus.emplace().reward_cola_amount = 20;
    // The configuration is loaded before the bubble is created, so the bubble finds the cola
    // amount from its first frame.
    LumoConfigCache::Instance().ReloadConfig(remote);
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(FreebonusDisplay::TemplatePath, manager->_screenRoot);
    bubble = view->GetComponent<FreebonusDisplay>();
    engine::Application::RunFrames(2);
  }
  void TearDown() override {
    // The config cache outlives the test, so it gets a default configuration back. The economy
    // context is cleared last, because it points at the fixture's own user while the interface is
    // torn down.
    LumoConfigCache::Instance().ReloadConfig(LumoRemoteConfig{});
    DialogShotFixture::TearDown();
    EconomyContext::Current() = EconomyContext{};
  }
  UserData user;
  engine::Ref<FreebonusDisplay> bubble;
};

TEST_F(FreebonusDisplayTest, TheBubbleNeedsAPlaceAnOfferAndAReadyVideo) {
  EXPECT_FALSE(bubble->renderRoot->activeSelf());  // no place on the map
  bubble->availdPositions.push_back(engine::SceneObject::Create("Place", manager->_screenRoot));
  FreeBonusService::Instance().EnableFreeBonus();
  EXPECT_FALSE(bubble->canShow());  // no video ready
  EXPECT_FALSE(bubble->renderRoot->activeSelf());
  // Even an explicit request to show leaves the bubble hidden while a condition is missing.
  bubble->SwitchFreebonusDisplay(true);
  EXPECT_FALSE(bubble->renderRoot->activeSelf());
  EXPECT_FALSE(bubble->HasRegisterNotification());
}

TEST_F(FreebonusDisplayTest, ATapOnTheOfferOpensTheFreeBonusDialog) {
  bubble->OnClickFreeBonus();  // nothing on offer
  EXPECT_EQ(manager->GetDialog(DialogID_FreebonusDialog), nullptr);
  FreeBonusService::Instance().EnableFreeBonus();
  bubble->OnClickFreeBonus();
  auto* dialog = manager->GetDialog<FreebonusDialog>(DialogID_FreebonusDialog);
  ASSERT_NE(dialog, nullptr);
  dialog->_cancelBtn->onClick.Invoke();  // turned down: the offer is spent
  // Cancelling spends the offer without paying: the service has none left and the cola stays at 0.
  EXPECT_FALSE(FreeBonusService::Instance().IsFreeBonusAvailable());
  EXPECT_EQ(user.Cola(), 0);
}

}  // namespace
}  // namespace game
