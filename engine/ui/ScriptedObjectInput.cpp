#include "engine/ui/ScriptedObjectInput.h"

#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> ScriptedObjectInput::ScreenCenter(const SceneObject& object) {
  const Transform* t = Transform::Find(object);
  if (!t) {
    return std::nullopt;
  }
  Vector3 world = t->position();
  if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
    world = rt->TransformPoint(Vector3(rt->rect().center()));
  }
  return CanvasSpace::WorldToScreenPoint(object, world);
}

bool ScriptedObjectInput::TapObject(std::string_view name, int pointerId) {
  const Ref<SceneObject> object = FindObjectByName(name);
  if (!object) {
    return false;
  }
  const auto point = ScreenCenter(*object);
  if (!point) {
    return false;
  }
  ScriptedInput::Tap(*point, pointerId);
  return true;
}

}  // namespace engine
