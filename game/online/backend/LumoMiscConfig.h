/*
 * Collects game settings that belong to no other section, with two small nested records for
 * debugging and upgrades. The defaults below apply until a configuration is read, so they must be
 * values the game can run with.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct DevConfig {
  bool enable_debug_scene = false;
  template <class V>
  void Fields(V& v) {
    v("enable_debug_scene", enable_debug_scene);
  }
};

struct AppUpgradeConfig {
  // Off by default, so an empty record asks for no upgrade.
  bool enable = false;
  std::string min_app_version;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
    v("min_app_version", min_app_version);
  }
};

struct LumoMiscConfig {
  std::int32_t event_open_level = 0;
  std::int32_t free_stars = 0;
  // Starts at 2, unlike the other counts here, which start at 0.
  std::int32_t save_life_times = 2;
  std::string feedback_email;
  std::int32_t ad_sdk_event_percentage = 0;
  std::optional<DevConfig> dev_config;  // absent: the remote debug switch is off
  std::string permanent_event_id;
  // Absent differs from present with enable false; test the optional before reading it.
  std::optional<AppUpgradeConfig> app_upgrade_config;
  // On by default, unlike the other switches in these records.
  bool enable_fb_user_friends = true;
  template <class V>
  void Fields(V& v) {
    v("event_open_level", event_open_level);
    v("free_stars", free_stars);
    v("save_life_times", save_life_times);
    v("feedback_email", feedback_email);
    v("ad_sdk_event_percentage", ad_sdk_event_percentage);
    v("dev_config", dev_config);
    v("permanent_event_id", permanent_event_id);
    v("app_upgrade_config", app_upgrade_config);
    v("enable_fb_user_friends", enable_fb_user_friends);
  }
};

}  // namespace game
