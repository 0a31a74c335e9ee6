/*
 * Holds the remote settings for showing ads, as one optional record per display place. Each place
 * has a switch, an optional day and level requirement and an order text. The Fields methods nest:
 * visiting the outer record reaches the places, and through them their requirements.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct EffectRequirementConfig {
  std::int32_t day = 0;
  std::int32_t level = 0;
  template <class V>
  void Fields(V& v) {
    v("day", day);
    v("level", level);
  }
};

struct LumoAdDisplayPlaceConfig {
  bool enable = false;
  // Empty means no requirement was given, which differs from one present with day 0 and level 0.
  std::optional<EffectRequirementConfig> effect_requirement;
  std::string display_order;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
    v("effect_requirement", effect_requirement);
    v("display_order", display_order);
  }
};

// Ad display places; the game reads only the high-value video placements.
struct LumoAdDisplayConfig {
  // An empty place was not configured at all, while a present one can still be switched off
  // through `enable`. Check for presence first.
  std::optional<LumoAdDisplayPlaceConfig> big_win, fill_big_win, after_reward, idle_bonus_display, after_stars,
      stage_period_1, stage_period_2, stage_period_3, stage_period_4;
  std::string stage_periods;
  std::optional<LumoAdDisplayPlaceConfig> clear_daily_puzzle, after_upgrade, after_game_over;
  // An empty list results both when the key is absent and when it lists nothing.
  std::vector<std::string> high_value_video_placement_ids;
  template <class V>
  void Fields(V& v) {
    v("big_win", big_win);
    v("fill_big_win", fill_big_win);
    v("after_reward", after_reward);
    v("idle_bonus_display", idle_bonus_display);
    v("after_stars", after_stars);
    v("stage_period_1", stage_period_1);
    v("stage_period_2", stage_period_2);
    v("stage_period_3", stage_period_3);
    v("stage_period_4", stage_period_4);
    v("stage_periods", stage_periods);
    v("clear_daily_puzzle", clear_daily_puzzle);
    v("after_upgrade", after_upgrade);
    v("after_game_over", after_game_over);
    v("high_value_video_placement_ids", high_value_video_placement_ids);
  }
};

}  // namespace game
