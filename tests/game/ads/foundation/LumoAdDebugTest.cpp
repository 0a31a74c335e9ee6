/*
 * Checks the exact text the three error loggers write: the network name goes inside the bracketed
 * prefix, while the two strategy loggers have a fixed name there and join the message on without a
 * space.
 */
#include "game/ads/foundation/LumoAdDebug.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace game {
namespace {

class LumoAdDebugTest : public engine::testing::EngineFixture {};

TEST_F(LumoAdDebugTest, ErrorLinesCarryTheirPrefixes) {
  LumoAdDebug::LogError("admob", "load failed");
  LumoAdDebug::LogVideoStrategyError("No Video Config");
  LumoAdDebug::LogInterstitialStrategyError("No Interstitial Config");
  EXPECT_TRUE(Logged("【LumoAdLog:admob: VideoSDK】: load failed"));
  EXPECT_TRUE(Logged("【LumoAdLog:VideoStrategy】:No Video Config"));
  EXPECT_TRUE(Logged("【LumoAdLog:InterstitialStrategy】:No Interstitial Config"));
}

}  // namespace
}  // namespace game
