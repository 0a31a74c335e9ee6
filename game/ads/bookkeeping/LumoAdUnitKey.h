#pragma once

#include <compare>
#include <string>

namespace game {

// An ad unit as the bookkeeping tells units apart: by network and id, since two networks may
// use the same id for different units.
template <class Network>
struct LumoAdUnitKey {
  Network platform{};
  std::string placementId;
  auto operator<=>(const LumoAdUnitKey&) const = default;
};

}  // namespace game
