#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A two-state view: shows its "on" child or its "off" child.
class Switcher : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> _on;
  engine::Ref<engine::SceneObject> _off;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value) {
    if (_on) {
      _on->SetActive(value);
    }
    if (_off) {
      _off->SetActive(!value);
    }
    _isOn = value;
  }

 private:
  bool _isOn = false;
};

}  // namespace game
