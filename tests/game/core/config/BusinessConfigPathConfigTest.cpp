/*
 * Looks up business rows by id in a config read from JSON.
 */
#include "game/core/config/BusinessConfigPathConfig.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

TEST(BusinessConfigPathConfig, FindsTheFirstRowOfABusiness) {
  BusinessConfigPathConfig config;
  ASSERT_TRUE(engine::json::FromText(R"({"_paths":[
      {"_businessId":3,"_businessSkeletonPrefab":{"_path":"Prefabs/Buildings/Bakery"}},
      {"_businessId":3,"_businessSkeletonPrefab":{"_path":"Prefabs/Buildings/Other"}}]})",
                                     config));
  // Both rows carry id 3, and the earlier one, Bakery, must win. An id without a row gives null,
  // so callers have to check.
  ASSERT_NE(config.GetBusinessConfigPath(3), nullptr);
  EXPECT_EQ(config.GetBusinessConfigPath(3)->BusinessSkeletonPrefab().path(), "Prefabs/Buildings/Bakery");
  EXPECT_EQ(config.GetBusinessConfigPath(4), nullptr);
}

}  // namespace
}  // namespace game
