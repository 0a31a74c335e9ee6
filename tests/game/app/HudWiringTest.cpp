/*
 * Drives the map's HUD hooks against a real HUD and checks the currency offsets and the ad loading
 * dialog they leave behind. SetUp installs the hooks, prepares the offset service with the
 * fixture's user and builds the screens, so the tests reach the HUD through the same static
 * accessors as the game. The tests then advance frames by hand and read the cash offset: a collect
 * or reward makes it negative, and the end of the flight brings it back to zero.
 */
#include "game/app/HudWiring.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Application.h"
#include "engine/scene/ObjectLifetime.h"
#include "game/map/MapHudHooks.h"
#include "game/screens/ads/AdsLoadDialog.h"
#include "game/screens/bonus/RewardedVideo.h"
#include "game/services/AudioService.h"
#include "game/ui/ScreenFlow.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/hud/MoneyBar.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

using Currency = UserData::Currency;

// The HUD over the map with the start-up's slots filled; no ad network configured.
class HudWiringTest : public testing::FlowTest<ScreenFlow> {
 protected:
  // The hooks and the offset service are in place before BuildScreens, and one frame runs before
  // the HUD instance is asserted. The assert stops a test early that would otherwise dereference a
  // null HUD.
  void SetUp() override {
    FlowTest::SetUp();
    HudWiring::Install();
    CurrencyOffsetService::Instance().Initialize(user);
    user.AddCash(10000);
    BuildScreens();
    engine::Application::StepFrame();
    ASSERT_TRUE(HudManager::Instance());
  }
  void TearDown() override {
    // The hooks and the video shower are reached through static functions, so they outlive the
    // fixture and must be reset here or the next test would inherit them.
    MapHudHooks::Current() = MapHudHooks{};
    RewardedVideo::SetVideoShower({});
    FlowTest::TearDown();
  }
  static void RunSeconds(float seconds) {
    // The fraction of a frame is dropped: at a target of 30 frames per second, 5 seconds become
    // 150 frames.
    engine::Application::RunFrames(static_cast<int>(seconds * static_cast<float>(engine::Application::targetFrameRate())));
  }
};

TEST_F(HudWiringTest, AVideoWithNoneReadyWaitsInTheLoadingDialogThenGivesUpWithTheAudioOn) {
  std::optional<bool> dismissed;
  RewardedVideo::Play("DoubleCash", [&](bool rewarded) { dismissed = rewarded; });
  ASSERT_NE(manager->GetDialog<AdsLoadDialog>(), nullptr);
  EXPECT_FALSE(AudioService::Instance().isAudioPaused) << "no video plays yet";
  RunSeconds(8);
  EXPECT_EQ(manager->GetDialog<AdsLoadDialog>(), nullptr) << "gave up";
  // Giving up closes the dialog without calling the callback at all, so the optional is still
  // unset rather than false.
  EXPECT_FALSE(dismissed.has_value());
  EXPECT_FALSE(AudioService::Instance().isAudioPaused);
}

TEST_F(HudWiringTest, AMapCollectFliesIntoTheCashBarHiddenUntilItLands) {
  MapHudHooks::Current().PlayLootCurrencyAnimation(Currency::Cash, 1500, {0, 0, 0});
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), -1500);
  RunSeconds(5);
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), 0);
}

TEST_F(HudWiringTest, ABreakpointsOffsetsGoWithItsFlightAndWithoutAHudAtOnce) {
  MapHudHooks& map = MapHudHooks::Current();
  const int group = map.AddCurrencyOffset(Currency::Cash, -200);
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), -200);
  RewardInfo reward;
  RewardItem cash;
  cash.PropType = PropType::Currency;
  cash.RewardId = static_cast<int>(Currency::Cash);
  cash.RewardAmount = 200.0;
  reward.RewardItems = {cash};
  // The reward carries the same 200 that the group holds back, and passing the group id lets the
  // flight clear that offset when it ends.
  map.PlayRewardAnimOrder(reward, {group}, {0, 0, 0});
  RunSeconds(5);
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), 0);

  // A group cleared by its currency, as the map does when it abandons a zoom.
  const int abandoned = map.AddCurrencyOffset(Currency::Cash, -50);
  map.ClearCurrencyOffsetGroup(Currency::Cash, abandoned);
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), 0);

  engine::DestroyNow(engine::Ref<engine::SceneObject>(&HudManager::Instance()->sceneObject()));
  HudManager::OnContentChange();
  // No frame runs between these calls and the check, so the -70 has to be cleared inside
  // PlayRewardAnimOrder itself.
  const int orphan = map.AddCurrencyOffset(Currency::Cash, -70);
  map.PlayRewardAnimOrder(reward, {orphan}, {0, 0, 0});
  EXPECT_DOUBLE_EQ(CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash), 0) << "no HUD to fly to";
}

}  // namespace
}  // namespace game
