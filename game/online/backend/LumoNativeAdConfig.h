/*
 * Describes native ads per network, each with a switch, a priority, SDK credentials and placement
 * ids. The nesting follows the JSON: network, then config or placement, then single strings. The
 * two inner records are optional, so a network can be present without either of them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct LumoNativeAdPlatformSDKConfig {
  std::string app_id;
  std::string token;
  template <class V>
  void Fields(V& v) {
    v("app_id", app_id);
    v("token", token);
  }
};

struct LumoNativeAdPlatformPlacementConfig {
  // One string per placement; an empty one is the default and cannot be told from one sent empty.
  std::string launch, big_win, get_coins, negative, home_top_banner, main_game_banner, game_pause;
  template <class V>
  void Fields(V& v) {
    v("launch", launch);
    v("big_win", big_win);
    v("get_coins", get_coins);
    v("negative", negative);
    v("home_top_banner", home_top_banner);
    v("main_game_banner", main_game_banner);
    v("game_pause", game_pause);
  }
};

struct LumoNativeAdPlatformConfig {
  bool enable = false;
  // Only stored here; no order among the networks is worked out from it.
  std::int32_t priority = 0;
  std::optional<LumoNativeAdPlatformSDKConfig> config;
  std::optional<LumoNativeAdPlatformPlacementConfig> placement;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
    v("priority", priority);
    v("config", config);
    v("placement", placement);
  }
};

// Native ads; kept so the configuration parses into typed records, read by nothing.
struct LumoNativeAdConfig {
  // The networks are fixed members, so a new one needs both a member and a line in Fields.
  std::optional<LumoNativeAdPlatformConfig> fb, mv, weinis, mopub, admob, yeahmobi, lightmobi, baidu;
  template <class V>
  void Fields(V& v) {
    v("fb", fb);
    v("mv", mv);
    v("weinis", weinis);
    v("mopub", mopub);
    v("admob", admob);
    v("yeahmobi", yeahmobi);
    v("lightmobi", lightmobi);
    v("baidu", baidu);
  }
};

}  // namespace game
