#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/config/LumoVideoAdType.h"

namespace game {

// The game's rewarded-video callbacks. The status observers always hear the key "global".
using LumoVideoStatusDidUpdateEvent = engine::Event<const std::string& /*placementKey*/, bool /*isReady*/>;
using LumoVideoStatusDidUpdateHandler = LumoVideoStatusDidUpdateEvent::Handler;
// An empty errorMsg means the video starts.
using LumoVideoWillPlayHandler =
    std::function<void(LumoVideoAdType platform, const std::string& placementId, const std::string& errorMsg)>;
using LumoVideoDidFinishHandler = std::function<void(LumoVideoAdType platform, const std::string& placementId, bool hasReward)>;

}  // namespace game
