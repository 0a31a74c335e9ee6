/*
 * Sets the contract between the rewarded-video helper and a concrete manager: start with a model,
 * watch the status, play, and hear how the play began and ended.
 */
#pragma once

#include <optional>
#include <string>

#include "game/ads/config/LumoVideoInitializationModel.h"
#include "game/ads/facade/LumoVideoHandlers.h"

namespace game {

// The rewarded-video manager behind the facade.
class ILumoVideoAdsManager {
 public:
  virtual ~ILumoVideoAdsManager() = default;
  virtual void StartVideo(const std::optional<LumoVideoInitializationModel>& model) = 0;
  virtual LumoVideoStatusDidUpdateEvent::Token AddVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateHandler handler) = 0;
  virtual void RemoveVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateEvent::Token token) = 0;
  virtual void SetVideoWillPlayHandler(LumoVideoWillPlayHandler handler) = 0;
  virtual void SetVideoDidFinishHandler(LumoVideoDidFinishHandler handler) = 0;
  virtual void PlayVideo(const std::string& place, const std::string& placementKey) = 0;
  // Takes the placement key before the place, the reverse of PlayVideo; as both are strings, a
  // mix-up compiles without a word.
  virtual bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) = 0;
};

}  // namespace game
