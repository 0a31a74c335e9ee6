/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "game/map/MapHudHooks.h"

namespace game {

MapHudHooks& MapHudHooks::Current() {
  static MapHudHooks hooks;
  return hooks;
}

}  // namespace game
