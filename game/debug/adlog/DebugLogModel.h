#pragma once

#include <optional>
#include <string>

#include "game/debug/adlog/AdLogStage.h"

namespace game {

// One line of the ad debug log, built with its colour tag when it is made.
struct DebugLogModel {
  // An event line of a network's placement; a failure carries its error.
  DebugLogModel(std::string platform, std::string placementId, AdLogStage status, std::optional<std::string> error,
                bool isVideo);
  // A developer's free line.
  DebugLogModel(std::string debugInfo, bool isVideo);

  // "<color=C>T: A: ...</color>" with the device's local time T.
  void BulidLogString();

  std::string log;
  std::string platform;
  std::string placementId;
  AdLogStage status = AdLogStage::DEBUG;
  std::optional<std::string> error;
  bool hasRewardAfterClosed = false;
  std::string adType;
  std::string debugInfo;
  std::string textColor;
};

}  // namespace game
