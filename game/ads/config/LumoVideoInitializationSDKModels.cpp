/*
 * Picks the settings record that belongs to a network value. The result points into this object,
 * so it must not be kept longer than the model.
 */
#include "game/ads/config/LumoVideoInitializationSDKModels.h"

namespace game {

const LumoVideoInitializationSDK* LumoVideoInitializationSDKModels::GetSDKConfig(LumoVideoAdType network) const {
  const std::optional<LumoVideoInitializationSDK>* settings = nullptr;
  switch (network) {
    case LumoVideoAdType::vungle: settings = &vungle; break;
    case LumoVideoAdType::applovin: settings = &applovin; break;
    case LumoVideoAdType::ironsource: settings = &ironsource; break;
    case LumoVideoAdType::unity: settings = &unity; break;
    case LumoVideoAdType::admob: settings = &admob; break;
    // The names differ here: fb_an reads the facebook field, as bytedance_union reads bytedance.
    case LumoVideoAdType::fb_an: settings = &facebook; break;
    case LumoVideoAdType::chartboost: settings = &chartboost; break;
    case LumoVideoAdType::bytedance_union: settings = &bytedance; break;
    default: return nullptr;
  }
  // An empty record gives null, the same answer as an unlisted network.
  return *settings ? &**settings : nullptr;
}

}  // namespace game
