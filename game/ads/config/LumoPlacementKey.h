#pragma once

#include <string_view>

namespace game::LumoPlacementKey {

// Every request, play and ready check of the ad SDK uses this key.
inline constexpr std::string_view Global = "global";
// Feeds only the networks' initialisation and the caps.
inline constexpr std::string_view Negative = "negative";

}  // namespace game::LumoPlacementKey
