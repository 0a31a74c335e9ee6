/*
 * Checks that tap power starts at 1, is multiplied by each perk (1 * 2 * 1.5 = 3) and returns to 1
 * on reset. The registry is reset before and after because BossService is a shared singleton.
 */
#include "game/services/BossService.h"

#include <gtest/gtest.h>

#include "game/core/SingletonRegistry.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

TEST(BossService, TapPowerIsTheProductOfTheFightersPerksAndStartsOverOnReset) {
  SingletonRegistry::ResetAllForTests();
  BossService& boss = BossService::Instance();
  EXPECT_DOUBLE_EQ(boss.TapPower(), 1);
  boss.ProfitBonus(testing::Perk(BonusType::TapPowerProfit, 2));
  boss.ProfitBonus(testing::Perk(BonusType::TapPowerProfit, 1.5));
  EXPECT_DOUBLE_EQ(boss.TapPower(), 3);
  boss.ResetTapPower();
  EXPECT_DOUBLE_EQ(boss.TapPower(), 1);
  SingletonRegistry::ResetAllForTests();
}

}  // namespace
}  // namespace game
