/*
 * Checks which award texts count as cash.
 */
#include "game/core/config/RewardItemConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RewardItemConfig, CashRewardIsCurrencyOne) {
  // The first two fields must both be exactly 1. "1:1" passes without an amount, while "11:1:5"
  // and "1:12:5" catch a plain prefix match.
  const struct {
    const char* info;
    bool cash;
  } cases[] = {
      {"1:1:500", true}, {"1:1:30|60:0:500", true}, {"1:1", true}, {"1:2:5", false}, {"1:3:20", false},
      {"2:1:3", false},  {"1", false},              {"", false},   {"11:1:5", false}, {"1:12:5", false},
  };
  for (const auto& c : cases) {
    RewardItemConfig config;
    config.AwardInfo = c.info;
    EXPECT_EQ(config.IsCashReward(), c.cash) << c.info;
  }
}

}  // namespace
}  // namespace game
