#pragma once

#include <string_view>

namespace game {

// The ad SDK's error lines, each with its fixed prefix.
class LumoAdDebug {
 public:
  // "【LumoAdLog:{network}: VideoSDK】: {message}", for a video network's own failures.
  static void LogError(std::string_view platform, std::string_view message);
  // "【LumoAdLog:VideoStrategy】:{message}"
  static void LogVideoStrategyError(std::string_view message);
  // "【LumoAdLog:InterstitialStrategy】:{message}"
  static void LogInterstitialStrategyError(std::string_view message);
};

}  // namespace game
