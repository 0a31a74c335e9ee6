#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

class GameObjectExtensions {
 public:
  // Sets the object's own active flag only when it differs, so no needless enable or disable runs.
  static void SetActiveEx(engine::SceneObject& object, bool active) {
    if (object.activeSelf() != active) {
      object.SetActive(active);
    }
  }
};

}  // namespace game
