/*
 * Forwards town changes to hooks installed from elsewhere, so the event screens need no knowledge
 * of how a switch is done.
 */
#include "game/screens/event/EventTownSwitch.h"

#include "engine/core/Log.h"

namespace game {

// One shared set, created on first use; both entry points read it at call time, so hooks may be
// installed late.
EventTownSwitch& EventTownSwitch::Hooks() {
  static EventTownSwitch hooks;
  return hooks;
}

void EventTownSwitch::EnterActivity(int theme) {
  if (Hooks().enterActivity) {
    Hooks().enterActivity(theme);
  } else {
    engine::Log::Warning("[EventEnterButton] no town switch is installed; the event town stays closed");
  }
}

void EventTownSwitch::EnterMainGame() {
  if (Hooks().enterMainGame) {
    Hooks().enterMainGame();
  } else {
    engine::Log::Warning("[EventEnterButton] no town switch is installed; the main town stays closed");
  }
}

}  // namespace game
