#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace game {

class BusinessItem;

// The effects the map plays after a change the player should see: the screen dims, the map
// scrolls to the site and the site shows its new state above the dimming.
class MapEffects {
 public:
  static constexpr float OverlayAlpha = 0.6f;
  static constexpr float AfterScrollSeconds = 0.2f;

  // Dims, scrolls to the site and lets it show itself built; the site is back in its standard
  // state when OnBusinessBuildEffectPlayFinished is raised.
  static engine::Routine PlayBusinessBuildEffect(BusinessItem& site);

  static engine::Event<int>& OnBusinessBuildEffectPlayFinished();
};

}  // namespace game
