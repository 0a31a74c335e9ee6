#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/EventTheme.h"
#include "game/online/backend/MapItemBonusConfig.h"

namespace game {

class TimeLimitedEventData;

struct EventRewardItemConfig {
  std::int32_t upper_rank = 0;
  std::int32_t floor_rank = 0;
  std::optional<std::string> reward;
  template <class V>
  void Fields(V& v) {
    v("upper_rank", upper_rank);
    v("floor_rank", floor_rank);
    v("reward", reward);
  }
};

struct EventRewardConfig {
  std::vector<EventRewardItemConfig> reward_list;
  std::optional<std::string> event_breakpoint_reward_list;  // award strings separated by ";"
  template <class V>
  void Fields(V& v) {
    v("reward_list", reward_list);
    v("event_breakpoint_reward_list", event_breakpoint_reward_list);
  }
};

struct EventStandardConfig {
  float convert_to_cola_percent = 0;
  std::int32_t convert_to_cola_max_amount = 0;
  std::optional<std::string> event_theme;
  std::optional<MapItemBonusConfig> event_map;
  template <class V>
  void Fields(V& v) {
    v("convert_to_cola_percent", convert_to_cola_percent);
    v("convert_to_cola_max_amount", convert_to_cola_max_amount);
    v("event_theme", event_theme);
    v("event_map", event_map);
  }
};

// One event as the event routes describe it. The whole record is saved later, so its members
// keep this order and a new record's texts are null.
struct EventCurrentEventInfo {
  std::optional<std::string> event_id;
  std::int64_t start_timestamp = 0;
  std::int64_t deadline_timestamp = 0;
  std::optional<std::string> title;
  std::optional<std::string> desc;
  std::optional<std::string> status;  // "waiting", "ongoing" or "finished"
  std::optional<EventRewardConfig> reward_config;
  std::optional<EventStandardConfig> config;

  // MainMap without a config or theme; Donut for "donut" in any case.
  game::EventTheme EventTheme() const;
  // 0.25 and 500 without a config.
  float ConvertToColaPercent() const;
  std::int32_t ConvertToColaMaxAmount() const;

  // The record kept in the save; members that do not fit keep their defaults.
  static EventCurrentEventInfo Saved(TimeLimitedEventData& data);
  // Keeps this record in the save; the event's map bonuses are not saved.
  void SaveTo(TimeLimitedEventData& data) const;

  template <class V>
  void Fields(V& v) {
    v("event_id", event_id);
    v("start_timestamp", start_timestamp);
    v("deadline_timestamp", deadline_timestamp);
    v("title", title);
    v("desc", desc);
    v("status", status);
    v("reward_config", reward_config);
    v("config", config);
  }
};

}  // namespace game
