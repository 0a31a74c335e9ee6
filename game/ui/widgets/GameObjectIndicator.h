#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A marker by which code finds a scene object through a text key.
class GameObjectIndicator : public engine::Component {
 public:
  // The object of the first marker with exactly that key, active or not; none without one.
  static engine::Ref<engine::SceneObject> FindGameObjectWithKey(std::string_view key);

  std::string key;
};

}  // namespace game
