#pragma once

#include <functional>

namespace game {

// The town switches the event screens and the GM console ask for; the start-up fills them with
// the game manager's, run as default-group tasks so the UI's stop during the switch does not
// end them.
struct EventTownSwitch {
  std::function<void(int theme)> enterActivity;
  std::function<void()> enterMainGame;

  static EventTownSwitch& Hooks();
  static void EnterActivity(int theme);
  static void EnterMainGame();
};

}  // namespace game
