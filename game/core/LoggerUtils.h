#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/config/UpgradeableType.h"

namespace game {

// The texts of the game's error logs, with the content in play as their suffix.
class LoggerUtils {
 public:
  // What is in play: the time-limited event town, or a season of the permanent map.
  struct Content {
    bool timeLimitedEvent = false;
    int seasonIndex = 0;
  };
  // The player state fills this in; none while there is no player data.
  using ContentSource = std::function<std::optional<Content>()>;
  static void SetContentSource(ContentSource source);

  static void LogUpgradeError(UpgradeableType type, std::string_view reason);
  static void LogEmptyReward(std::string_view reason);
  static void LogCustomException(std::string_view reason);
  // An information line; nothing for an empty message.
  static void Log(std::string_view message);

  // "in Content Permanent Season 2", "in Content TimeLimitedEvent", or empty without player data.
  static std::string ContentSuffix();
};

}  // namespace game
