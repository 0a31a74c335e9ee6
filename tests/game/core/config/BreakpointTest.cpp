/*
 * Checks that a new breakpoint generates its own id and that an id read from JSON takes its place.
 * IsGuidText judges the format of the generated ids.
 */
#include "game/core/config/Breakpoint.h"

#include <gtest/gtest.h>


#include "engine/json/JsonRecord.h"

namespace game {
namespace {

// 32 lowercase hexadecimal digits in the 8-4-4-4-12 form.
bool IsGuidText(const std::string& text) {
  // 32 digits and 4 dashes make 36 characters.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4 and 4 digits put the dashes at 8, 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(Breakpoint, EachNewBreakpointGetsItsOwnGuidText) {
  const Breakpoint a;
  const Breakpoint b;
  EXPECT_TRUE(IsGuidText(a.id())) << a.id();
  EXPECT_TRUE(IsGuidText(b.id())) << b.id();
  // Tests the checker itself: the length is right, but index 8 holds a digit instead of a dash.
  EXPECT_FALSE(IsGuidText("0123456789abcdef0123456789abcdef0123"));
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
