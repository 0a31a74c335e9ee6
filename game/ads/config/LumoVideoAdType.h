#pragma once

namespace game {

// The ad networks of the rewarded-video side; a value's name is its network's key everywhere
// (adapter registry, analytics). count is no network.
enum class LumoVideoAdType {
  vungle = 0,
  applovin,
  adcolony,
  ironsource,
  fyber,
  unity,
  admob,
  fb_an,
  chartboost,
  bytedance_union,
  count
};

}  // namespace game
