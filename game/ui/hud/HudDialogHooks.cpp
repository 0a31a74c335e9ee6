/*
 * Holds the one shared set of hooks, built on first use.
 */
#include "game/ui/hud/HudDialogHooks.h"

namespace game {

HudDialogHooks& HudDialogHooks::Current() {
  static HudDialogHooks hooks;
  return hooks;
}

}  // namespace game
