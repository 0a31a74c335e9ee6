#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/ads/adapters/LumoAdTurk.h"

namespace game {

// One network of the registry: its key and how its adapter is made. An adapter's constructor
// only sets its defaults; no network SDK is touched before its initialisation.
struct LumoAdTurkRow {
  std::string_view key;
  std::unique_ptr<LumoAdTurk> (*create)();
};

// The registry's networks in the order they are created and initialised.
std::span<const LumoAdTurkRow> LumoAdTurkTable();

}  // namespace game
