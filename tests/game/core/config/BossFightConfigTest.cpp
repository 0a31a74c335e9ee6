/*
 * Reads a partial boss fight asset and checks that given fields are taken while absent ones keep
 * their defaults.
 */
#include "game/core/config/BossFightConfig.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

TEST(BossFightConfig, DefaultsHoldWhereTheAssetGivesNoValue) {
  BossFightConfig config;
  ASSERT_TRUE(engine::json::FromText(R"({"_bossFightTime":15,"_bossFightStageInfos":[{"_totalDamage":50,"_rewardNum":2}]})",
                                     config));
  // The JSON names neither the finger count nor the touch frequency, so 10 and 0.033 come from the
  // config itself.
  EXPECT_EQ(config.MaxTouchFingerNum(), 10);
  EXPECT_FLOAT_EQ(config.TouchTimeFrequency(), 0.033f);
  EXPECT_FLOAT_EQ(config.BossFightTime(), 15);
  ASSERT_EQ(config.BossFightStageInfos().size(), 1u);
  EXPECT_EQ(config.BossFightStageInfos()[0].TotalDamage(), 50);
  EXPECT_EQ(config.BossFightStageInfos()[0].RewardNum(), 2);
}

}  // namespace
}  // namespace game
