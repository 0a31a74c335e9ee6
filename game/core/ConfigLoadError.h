#pragma once

#include <string>

namespace game {

// Why a configuration load stopped: the asset (resource path or bundle asset name) and what was wrong.
// The boot shows Message() on the loading screen.
struct ConfigLoadError {
  std::string asset;
  std::string reason;

  std::string Message() const { return "Cannot load the game configuration \"" + asset + "\": " + reason; }
};

}  // namespace game
