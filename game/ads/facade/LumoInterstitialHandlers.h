#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace game {

// The game's interstitial callbacks; the placement key is always "global", the network its name.
using LumoInterstitialStatusDidUpdateEvent = engine::Event<const std::string& /*placementKey*/, bool /*isReady*/>;
using LumoInterstitialStatusDidUpdateHandler = LumoInterstitialStatusDidUpdateEvent::Handler;
using LumoInterstitialDidImpressionHandler =
    std::function<void(const std::string& platform, const std::string& placementKey, const std::string& placementId)>;
using LumoInterstitialDidClickHandler = LumoInterstitialDidImpressionHandler;
using LumoInterstitialDidDismissHandler = LumoInterstitialDidImpressionHandler;

}  // namespace game
