/*
 * Plays two videos with networks that answer from their own threads and checks that the results
 * still reach the game on the main thread, where offMainThread stays 0.
 */
#include <gtest/gtest.h>

#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// The scripted networks answer from threads of their own, as real SDKs do.
class VnRewardVideoManagerThreadTest : public AdsFixture {};

TEST_F(VnRewardVideoManagerThreadTest, EveryCallbackReachesTheGameOnTheMainThread) {
  ScriptedAdTurk& admob = AddNetwork(LumoVideoAdType::admob);
  admob.load = ScriptedAdTurk::Load::NoFill;
  ScriptedAdTurk& vungle = AddNetwork(LumoVideoAdType::vungle);
  vungle.latencySeconds = 1;
  LumoVideoAdsHelper& helper = StartVideo({"admob#unit-a#2", "vungle#unit-b#2", "vungle#unit-c#2"});
  Frames(1.25);
  helper.PlayVideo("DoubleCash", "global");
  Frame();
  // Changed between the plays, so only the second ends unrewarded. It gets unit-c, as a reload of
  // unit-b would need another second.
  vungle.show = ScriptedAdTurk::Show::Skip;
  helper.PlayVideo("DoubleCash", "global");
  Frame();

  EXPECT_TRUE(Called("status global ready"));
  EXPECT_TRUE(Called("will play vungle unit-b"));
  EXPECT_TRUE(Called("finished vungle unit-b rewarded"));
  EXPECT_TRUE(Called("finished vungle unit-c no reward"));
  EXPECT_EQ(offMainThread, 0);
}

}  // namespace
}  // namespace game::testing
