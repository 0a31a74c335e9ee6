#include "game/debug/simulator/SimulateActionService.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/player/IUpgradeable.h"

namespace game::Simulate {
namespace {

// A card with a level and a lock, nothing more.
class Card : public IUpgradeable {
 public:
  Card(int level, bool unlocked = true) : level_(level), unlocked_(unlocked) {}
  std::optional<UpgradeCost> GetUpgradeCosts() override { return std::nullopt; }
  bool HasNextLevel() override { return true; }
  std::int32_t GetCurrentLevel() override { return level_; }
  UpgradeableType GetUpgradeableType() override { return UpgradeableType::Business; }
  std::int32_t GetNumberOfOwnedCards() override { return 0; }
  bool ChangeNumberOfOwnedCards(std::int32_t) override { return false; }
  bool Upgrade() override { return false; }
  bool IsUnlocked() override { return unlocked_; }
  bool Unlock() override { return false; }
  ItemRarity GetItemRarity() override { return {}; }
  std::int32_t GetUpgradeableId() override { return 0; }

 private:
  int level_;
  bool unlocked_;
};

using Plan = std::vector<std::pair<IUpgradeable*, int>>;

TEST(SimulateActionServicePlan, UpgradesAreSpreadFromTheLowestToTheTopLevelThenEvenly) {
  Card high(3), low(1), locked(0, false);
  // Target 5: the low card to 3 (2 upgrades), then 3 more as (5 - 2) / 2 + 1 = 2 each.
  EXPECT_EQ(SimulateActionService::PlanDistributedUpgrades({&high, &low}, 5), (Plan{{&high, 5}, {&low, 5}}));
  // A small target stops on the way to the top level.
  EXPECT_EQ(SimulateActionService::PlanDistributedUpgrades({&high, &low}, 1), (Plan{{&low, 2}}));
  // Locked cards are left; the step still counts every card.
  EXPECT_EQ(SimulateActionService::PlanDistributedUpgrades({&high, &locked}, 2), (Plan{{&high, 5}}));
  EXPECT_EQ(SimulateActionService::PlanDistributedUpgrades({}, 3), Plan{});
}

}  // namespace
}  // namespace game::Simulate
