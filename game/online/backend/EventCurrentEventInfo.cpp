/*
 * Turns an event's optional config into usable values and moves the record to and from the
 * player's save as JSON.
 */
#include "game/online/backend/EventCurrentEventInfo.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRecord.h"
#include "game/player/TimeLimitedEventData.h"

namespace game {

game::EventTheme EventCurrentEventInfo::EventTheme() const {
  if (!config || !config->event_theme || config->event_theme->empty()) {
    return game::EventTheme::MainMap;
  }
  std::string lower = *config->event_theme;
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "donut" ? game::EventTheme::Donut : game::EventTheme::MainMap;
}

// The fallback covers only a missing config; one that is present with 0 gives 0.
float EventCurrentEventInfo::ConvertToColaPercent() const { return config ? config->convert_to_cola_percent : 0.25f; }

std::int32_t EventCurrentEventInfo::ConvertToColaMaxAmount() const {
  return config ? config->convert_to_cola_max_amount : 500;
}

EventCurrentEventInfo EventCurrentEventInfo::Saved(TimeLimitedEventData& data) {
  EventCurrentEventInfo info;
  engine::json::Read(*data.EventInfo(), info);
  return info;
}

void EventCurrentEventInfo::SaveTo(TimeLimitedEventData& data) const {
  // The JSON is a separate copy, so erasing the map below leaves this record's own config whole.
  auto json = std::make_shared<TimeLimitedEventData::Json>(engine::json::ToJson(*this));
  // Erasing by key throws on a JSON value that is not an object, such as null.
  if (auto found = json->find("config"); found != json->end() && found->is_object()) {
    found->erase("event_map");
  }
  data.SetEventInfo(std::move(json));
}

}  // namespace game
