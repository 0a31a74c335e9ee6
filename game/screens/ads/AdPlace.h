#pragma once

namespace game {

// The places of the game that offer a rewarded video.
struct AdPlace {
  static constexpr const char* DoubleCash = "DoubleCash";
  static constexpr const char* FreeBonus = "FreeBonus";
};

}  // namespace game
