/*
 * Checks how backend records are read from JSON and written back, and the values that their
 * getters derive. Reading goes through FromText, which fills a record that already holds its
 * defaults: a missing key leaves the default, null clears an optional member, and a wrong type
 * makes the read fail. Writing follows the record's own member order and, with writeNulls, shows
 * absent values as null. Each test fills its own record, so they depend on no common state beyond
 * the application's settings.
 */
#include "game/online/backend/LumoRemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "game/core/AppConfig.h"
#include "game/online/backend/EventAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/LoginAPI.h"

namespace {

using game::LumoRemoteConfig;

TEST(LumoRemoteConfig, MissingKeysKeepDefaultsAndNullMakesAbsent) {
  LumoRemoteConfig config;
  // One text covers three cases: a section given in part, a section set to null and a key the
  // record does not know, which is skipped without failing the read.
  ASSERT_TRUE(engine::json::FromText(R"({"misc_config":{"free_stars":3},"ow_config":null,"unknown":{"x":1}})", config));
  ASSERT_TRUE(config.misc_config);
  EXPECT_EQ(config.misc_config->free_stars, 3);
  // Not in the text, so the default stays even though its section was read.
  EXPECT_EQ(config.misc_config->save_life_times, 2);
  EXPECT_TRUE(config.misc_config->enable_fb_user_friends);
  EXPECT_FALSE(config.misc_config->dev_config);  // remote debug switch off
  EXPECT_FALSE(config.misc_config->app_upgrade_config);
  // Null removes a section that would otherwise exist, so code that uses a section has to test for
  // it first.
  EXPECT_FALSE(config.ow_config);
  EXPECT_TRUE(config.bonus_config);  // every section starts as an empty record
  EXPECT_TRUE(config.video_config);
}

TEST(LumoRemoteConfig, ReadsNestedSectionsAndMaps) {
  LumoRemoteConfig config;
  // Two deals share id 7 at different prices to show which one is found. Only main_map has deals
  // and only event_map has a free bonus, so each lookup below has one map that answers and one
  // that does not.
  ASSERT_TRUE(engine::json::FromText(R"({
    "video_config":{"sdk_config":{"admob":{"app_id":"a","id_max_failure_count":4}},
                    "placement_config":{"global":["u1","u2"]}},
    "ow_config":{"offerwall_list":{"wall":{"app_id":"w","enable":true}}},
    "misc_config":{"dev_config":{"enable_debug_scene":true},"enable_fb_user_friends":false},
    "bonus_config":{"main_map":{"special_deal":[{"special_deal_id":7,"new_price":1.5},{"special_deal_id":7,"new_price":9}]},
                    "event_map":{"free_bonus":{"reward_cola_amount":12}},
                    "buy_coins":[{"type":1,"need_coins":0,"product_id":"p","reward_coins":100,"price":0.99}]}})",
                                     config));
  EXPECT_EQ(config.video_config->sdk_config->admob->id_max_failure_count, 4);
  EXPECT_EQ(config.video_config->placement_config->global, (std::vector<std::string>{"u1", "u2"}));
  EXPECT_TRUE(config.ow_config->offerwall_list.at("wall").enable);
  EXPECT_TRUE(config.misc_config->dev_config->enable_debug_scene);
  EXPECT_FALSE(config.misc_config->enable_fb_user_friends);
  const auto& bonus = *config.bonus_config;
  EXPECT_EQ(bonus.buy_coins.at(0).reward_coins, 100);
  EXPECT_EQ(bonus.buy_coins.at(0).type, 1);
  // The current town picks the map; the first deal with an id wins.
  EXPECT_EQ(bonus.FindSpecialDealItemRemoteConfigByID(7, false)->new_price, 1.5);
  // True selects event_map, which lists no deals here. A missing map entry and an unknown id both
  // give a null pointer, so callers must check before reading the price.
  EXPECT_EQ(bonus.FindSpecialDealItemRemoteConfigByID(7, true), nullptr);
  EXPECT_EQ(bonus.FindSpecialDealItemRemoteConfigByID(8, false), nullptr);
  EXPECT_EQ(bonus.free_bonus(true)->reward_cola_amount, 12);
  EXPECT_EQ(bonus.free_bonus(false), nullptr);
}

TEST(LumoRemoteConfig, WrongMemberTypeIsReported) {
  LumoRemoteConfig config;
  // A single member of the wrong type fails the whole read, and so does a top level that is valid
  // JSON but not an object.
  EXPECT_FALSE(engine::json::FromText(R"({"misc_config":{"free_stars":"many"}})", config));
  EXPECT_FALSE(engine::json::FromText(R"([1,2])", config));
}

TEST(EventCurrentEventInfo, KeepsFieldOrderAndDerivesThemeAndDefaults) {
  game::EventCurrentEventInfo info;
  // Without any config the getters still answer: the main map, 25 percent and a maximum of 500.
  EXPECT_EQ(info.EventTheme(), game::EventTheme::MainMap);
  EXPECT_FLOAT_EQ(info.ConvertToColaPercent(), 0.25f);
  EXPECT_EQ(info.ConvertToColaMaxAmount(), 500);
  // The config comes first in this text and event_id later, so the order checked below can only
  // come from the record. The theme is matched without regard to case, hence the odd spelling.
  ASSERT_TRUE(engine::json::FromText(
      R"({"config":{"event_theme":"DoNuT","convert_to_cola_percent":0.5,"convert_to_cola_max_amount":9},"event_id":"e1","title":"T"})",
      info));
  EXPECT_EQ(info.EventTheme(), game::EventTheme::Donut);
  EXPECT_FLOAT_EQ(info.ConvertToColaPercent(), 0.5f);
  EXPECT_EQ(info.ConvertToColaMaxAmount(), 9);
  // The theme is written back as it was received, not as the value derived from it. Unset
  // timestamps appear as 0 because they are plain numbers, while unset optional members appear as
  // null.
  EXPECT_EQ(engine::json::ToText(info, /*writeNulls=*/true),
            R"({"event_id":"e1","start_timestamp":0,"deadline_timestamp":0,"title":"T","desc":null,"status":null,)"
            R"("reward_config":null,"config":{"convert_to_cola_percent":0.5,"convert_to_cola_max_amount":9,)"
            R"("event_theme":"DoNuT","event_map":null}})");
  info.config->event_theme = "";
  EXPECT_EQ(info.EventTheme(), game::EventTheme::MainMap);
}

TEST(LoginAPInput, BodyWritesCommonMembersFirstAndAbsentValuesAsNull) {
  game::LoginAPInput input;
  input.client_name = "c";
  input.client_version = "1.0";
  input.timestamp = 5;
  input.action = "sign_in";
  const auto json = engine::json::ToJson(input, /*writeNulls=*/true);
  // The keys are gathered by iteration because the order itself is under test. The expected list
  // is not alphabetical, so a JSON type that sorts its keys would fail here.
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"client_name", "client_version", "timestamp", "action", "user",
                                            "device_info", "login_info"}));
  EXPECT_TRUE(json["user"]["ut"].is_null());
  EXPECT_TRUE(json["user"]["name"].is_null());
  EXPECT_TRUE(json["device_info"]["message_name"].is_null());
  // Never set by this test: the record itself supplies this answer.
  EXPECT_EQ(json["device_info"]["needWuPower"], "NO");
}

TEST(LeaderBoardTopListInfo, DisplayNameFallsBackToTheIdWithoutTheAppName) {
  const std::string app = game::AppConfig::AppName();
  ASSERT_FALSE(app.empty());
  game::LeaderBoardTopListInfo entry;
  entry.user_id = app + "_42_" + app;
  EXPECT_EQ(entry.DisplayUserName(), "MorvaneHost_42_MorvaneHost");
  // Once a user name is present it wins over the id.
  entry.user_name = "Ann";
  EXPECT_EQ(entry.DisplayUserName(), "Ann");
}

}  // namespace
