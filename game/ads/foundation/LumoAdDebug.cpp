/*
 * Builds the ad SDK's error lines from a fixed prefix and the message and writes them to the
 * engine log.
 */
#include "game/ads/foundation/LumoAdDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void LumoAdDebug::LogError(std::string_view platform, std::string_view message) {
  // The views are copied into strings first, because the joining needs a std::string operand.
  engine::Log::Error("【LumoAdLog:" + std::string(platform) + ": VideoSDK】: " + std::string(message));
}

void LumoAdDebug::LogVideoStrategyError(std::string_view message) {
  engine::Log::Error("【LumoAdLog:VideoStrategy】:" + std::string(message));
}

void LumoAdDebug::LogInterstitialStrategyError(std::string_view message) {
  engine::Log::Error("【LumoAdLog:InterstitialStrategy】:" + std::string(message));
}

}  // namespace game
