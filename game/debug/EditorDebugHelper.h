#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// Sits on the game manager's object, which hands it each sign-in answer: loads the debug scene
// beside the game while debug mode is on, whatever the answer.
class EditorDebugHelper : public engine::Component {
 public:
  static constexpr const char* DebugSceneName = "DebugScene";

  // The debug scene's builder and its templates: the tracking console's view, shown while event
  // logging is on, the hidden GM button with the GM console, and the autoplay simulator.
  static void RegisterDebugScene();

  void OnLoadingComplete(bool success);

 private:
  engine::Routine LoadDebugScene();
};

}  // namespace game
