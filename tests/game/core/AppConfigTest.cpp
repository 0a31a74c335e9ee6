/*
 * Checks that the settings come from the shipped asset and that a single one can be replaced by
 * its exact name. The settings are static, so a test that overrides one must put it back.
 */
#include "game/core/AppConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// Reads the shipped asset from the source tree's assets.
TEST(AppConfig, ReadsTheShippedAsset) {
  EXPECT_EQ(game::AppConfig::AppName(), "Tycoon");
  EXPECT_EQ(game::AppConfig::ClientName(), "tycoon_android");
  EXPECT_EQ(game::AppConfig::DevDomain(), "http://127.0.0.1:8080");
  EXPECT_EQ(game::AppConfig::ProductionDomain(), "http://127.0.0.1:8080");
  EXPECT_FALSE(game::AppConfig::Model().AppsFlyerKey.empty());
}

TEST(AppConfig, OverrideReplacesOneSettingByName) {
  const std::string before = game::AppConfig::DevDomain();
  ASSERT_TRUE(game::AppConfig::Override("DevDomain", "http://127.0.0.1:9999"));
  EXPECT_EQ(game::AppConfig::DevDomain(), "http://127.0.0.1:9999");
  EXPECT_EQ(game::AppConfig::ProductionDomain(), "http://127.0.0.1:8080");

  std::vector<std::string> errors;
  // The sink captures the local vector by reference, so it is removed again before the vector goes
  // out of scope.
  engine::Log::SetSink([&errors](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
  // Names are matched with their case: this one and the empty name are refused, each logs one
  // line, and the earlier override stays.
  EXPECT_FALSE(game::AppConfig::Override("devdomain", "x"));
  EXPECT_FALSE(game::AppConfig::Override("", "x"));
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(game::AppConfig::DevDomain(), "http://127.0.0.1:9999");
  game::AppConfig::Override("DevDomain", before);
}

}  // namespace
