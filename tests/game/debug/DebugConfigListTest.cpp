// The switches' settings asset: one described record per switch, read back from its JSON.
#include "game/debug/DebugConfigList.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "game/debug/DebugNameAttributes.h"

namespace game {
namespace {

// The size, order and content of the list after Reset are checked first, then a round trip through
// JSON text.
TEST(DebugConfigList, ResetGivesEverySwitchBelowCountOnceOffAndDescribed) {
  DebugConfigList list;
  // A leftover record that is switched on shows that Reset replaces the list instead of adding to
  // it.
  list.debugConfigList.push_back({"stale", DebugName::LogEvent, true});
  list.Reset();
  ASSERT_EQ(list.debugConfigList.size(), static_cast<size_t>(DebugName::Count));
  for (int value = 0; value < static_cast<int>(DebugName::Count); ++value) {
    // The index equals the switch's enum value, so a record can be found by its position.
    const DebugConfigModel& model = list.debugConfigList[value];
    const auto name = static_cast<DebugName>(value);
    EXPECT_EQ(model.debugName, name);
    EXPECT_FALSE(model.isDebug);
    // Stops the test before the next line reads through an empty description.
    ASSERT_TRUE(model.description) << value;
    EXPECT_EQ(*model.description, EnumHelper::GetAttributeOfType<DescriptionAttribute>(name)->text);
  }
  // The end marker carries no description, unlike the values below it.
  EXPECT_FALSE(EnumHelper::GetAttributeOfType<DescriptionAttribute>(DebugName::Count)) << "Count is no switch";

  DebugConfigList read;
  // Writes the list to text and reads it into a fresh object, so equal values can only come from
  // the JSON.
  ASSERT_TRUE(engine::json::FromText(engine::json::ToText(list), read));
  ASSERT_EQ(read.debugConfigList.size(), list.debugConfigList.size());
  EXPECT_EQ(read.debugConfigList[1].description, list.debugConfigList[1].description);
  // The enum value survives the round trip, and the record is still at its own index, 2.
  EXPECT_EQ(read.debugConfigList[2].debugName, DebugName::LogEvent);
}

}  // namespace
}  // namespace game
