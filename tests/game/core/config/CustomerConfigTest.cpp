/*
 * Checks lookup and random drawing of customer ids, including a table with a repeated key and an
 * empty one.
 */
#include "game/core/config/CustomerConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "game/core/RandomSource.h"

namespace game {
namespace {

TEST(CustomerConfig, DrawsEveryCustomerIdOfTheTable) {
  CustomerConfig config;
  ASSERT_TRUE(engine::json::FromText(R"({"_customerConfigDictionary":{"keys":[4,2,4],"values":[
      {"_id":4,"_customerResourcesReferencePrefab":{"_path":"Prefabs/Customers/A"}},{"_id":2},{"_id":4}]}})",
                                     config));
  // Keys 4, 2, 4 count as two customers, kept in order of first appearance.
  EXPECT_EQ(config.CustomerNum(), 2);
  EXPECT_EQ(config._customerConfigDictionary.Ids(), (std::vector<int>{4, 2}));
  EXPECT_EQ(config.GetCharacterIconConfigByCharacterId(2)->Id(), 2);
  EXPECT_EQ(config.GetCharacterIconConfigByCharacterId(3), nullptr);
  // A fixed seed makes the draws repeatable, so the test cannot fail by chance on some runs.
  RandomSource::Shared().Seed(7);
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) {
    // A failed draw would enter the set as -1 and break the comparison.
    drawn.insert(config.RandomCustomerId().value_or(-1));
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 4}));
}

TEST(CustomerConfig, EmptyTableDrawsNoneWithAnError) {
  std::vector<std::string> errors;
  // The sink captures the local vector by reference, so it must be removed before the test
  // returns.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  const CustomerConfig config;
  EXPECT_EQ(config.RandomCustomerId(), std::nullopt);
  engine::Log::SetSink(nullptr);
  // Only error lines are collected, and one draw must report exactly one.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace game
