#include "game/online/backend/EventCurrentEventInfo.h"

#include <algorithm>
#include <cctype>

namespace game {

game::EventTheme EventCurrentEventInfo::EventTheme() const {
  if (!config || !config->event_theme || config->event_theme->empty()) {
    return game::EventTheme::MainMap;
  }
  std::string lower = *config->event_theme;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "donut" ? game::EventTheme::Donut : game::EventTheme::MainMap;
}

float EventCurrentEventInfo::ConvertToColaPercent() const { return config ? config->convert_to_cola_percent : 0.25f; }

std::int32_t EventCurrentEventInfo::ConvertToColaMaxAmount() const {
  return config ? config->convert_to_cola_max_amount : 500;
}

}  // namespace game
