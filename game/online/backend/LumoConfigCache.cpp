/*
 * Keeps the current remote configuration and tells observers when a new one replaces it. JSON text
 * is parsed in setConfig and then takes the same path as a ready record.
 */
#include "game/online/backend/LumoConfigCache.h"


#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace game {
void LumoConfigCache::ReloadConfig(const std::optional<LumoRemoteConfig>& newConfig) {
  if (!newConfig) {
    return;
  }
  // Assigned before the observers run, so that they read the new values.
  config = *newConfig;
  engine::Log::Info("did reload config");
  configReLoadedObservers.Invoke();
}

void LumoConfigCache::SetEventMapBonusConfig(const MapItemBonusConfig& eventMap) {
  if (!config.bonus_config) {
    // The section is absent when it was sent as null.
    config.bonus_config.emplace();
  }
  // No observer is told, and the next ReloadConfig replaces this map too.
  config.bonus_config->event_map = eventMap;
}

std::string LumoConfigCache::setConfig(const std::string& json) {
  // The configuration carries ad keys: log its size, not its text.
  engine::Log::Info("Did Set Config [" + std::to_string(json.size()) + " bytes]");
  // Parsed into a local record, so text that fails leaves the current configuration untouched.
  LumoRemoteConfig parsed;
  if (engine::json::FromText(json, parsed)) {
    ReloadConfig(parsed);
  } else {
    engine::Log::Warning("Did Set Config: not a remote configuration");
  }
  return "complete";
}

}  // namespace game
