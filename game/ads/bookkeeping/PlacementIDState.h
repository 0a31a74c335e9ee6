#pragma once

namespace game {

// The request state of one ad unit; a unit never seen is Idle.
enum class PlacementIDState { Idle = 0, Requesting, CalmDown, Disable };

using InterstitialPlacementIDState = PlacementIDState;

}  // namespace game
