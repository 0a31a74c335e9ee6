#include "game/core/config/Breakpoint.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

TEST(Breakpoint, EachNewBreakpointGetsItsOwnGuidText) {
  const Breakpoint a;
  const Breakpoint b;
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(a.id(), guid)) << a.id();
  EXPECT_TRUE(std::regex_match(b.id(), guid)) << b.id();
  EXPECT_NE(a.id(), b.id());
}

TEST(Breakpoint, AssetIdReplacesTheGeneratedOne) {
  Breakpoint breakpoint;
  ASSERT_TRUE(engine::json::FromText(
      R"({"_id":"bp-1","level":25,"rewardIds":"7;8","upgrade":{"_upgradeBonusType":2,"_upgradeBonusAmount":2}})",
      breakpoint));
  EXPECT_EQ(breakpoint.id(), "bp-1");
  EXPECT_EQ(breakpoint.level, 25);
  EXPECT_EQ(breakpoint.RewardIds(), "7;8");
  EXPECT_EQ(breakpoint.Upgrade().UpgradeBonusType(), BonusType::SpeedProfit);
  EXPECT_DOUBLE_EQ(breakpoint.Upgrade().UpgradeBonusAmount(), 2);
}

}  // namespace
}  // namespace game
