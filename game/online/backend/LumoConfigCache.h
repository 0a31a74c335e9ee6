#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/online/backend/LumoRemoteConfig.h"

namespace game {

// The remote configuration of the last sign-in; a default record until then. Main thread only.
class LumoConfigCache : public Singleton<LumoConfigCache> {
 public:
  LumoConfigCache() = default;
  using Observers = engine::Event<>;


  const LumoRemoteConfig& RemoteConfig() const { return config; }
  // Ignored when absent.
  void ReloadConfig(const std::optional<LumoRemoteConfig>& newConfig);
  std::string setConfig(const std::string& json);
  // The running event's own map bonuses, for the event town.
  void SetEventMapBonusConfig(const MapItemBonusConfig& eventMap);

  Observers::Token AddConfigReLoadedObserver(Observers::Handler handler) { return configReLoadedObservers.Add(std::move(handler)); }
  void RemoveConfigReLoadedObserver(Observers::Token token) { configReLoadedObservers.Remove(token); }

 private:

  Observers configReLoadedObservers;
  LumoRemoteConfig config;
};

}  // namespace game
