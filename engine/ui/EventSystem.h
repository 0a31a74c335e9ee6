#pragma once

#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Dispatches pointer events to the top-most hit-test target (see UiSystem::Raycast):
// down, up, enter, exit, click (primary button, released over the object that took the
// press, no drag in between) and begin drag / drag / end drag once the pointer has moved
// dragThreshold pixels; the mouse wheel scrolls. Each pointer (mouse button or touch index) is followed on its own.
class EventSystem {
 public:
  // Screen pixels a press must travel before it becomes a drag.
  static constexpr float kDefaultDragThreshold = 10.0f;
  static float dragThreshold;

  // Handles the InputQueue's waiting events, then hands the typed text to the focused input
  // field (the frame loop's input stage calls this).
  static void Process();
  static void Handle(const PointerEvent& event);
  // Ends every pointer without clicks (tests, and losing focus).
  static void Reset();
  // Whether some pointer is pressed.
  static bool anyPointerDown();

  // The first object from this one up that has a component of interface T, or null.
  template <class T>
  static T* FindHandler(SceneObject* object, SceneObject** owner = nullptr);
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
T* EventSystem::FindHandler(SceneObject* object, SceneObject** owner) {
  for (SceneObject* at = object; at != nullptr; at = at->parent().Get()) {
    for (std::size_t i = 0; i < at->componentCount(); ++i) {
      Component* c = at->GetComponentAt(i).Get();
      if (c != nullptr && c->isActive()) {
        if (T* handler = dynamic_cast<T*>(c)) {
          if (owner != nullptr) *owner = at;
          return handler;
        }
      }
    }
  }
  return nullptr;
}

}  // namespace engine
