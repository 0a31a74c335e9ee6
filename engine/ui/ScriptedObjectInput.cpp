/*
 * Lets scripted input aim at scene objects by name: the name is resolved to an object, its centre
 * is converted to a screen point, and ScriptedInput performs the tap or drag there. When no point
 * can be found, no input is sent and the caller gets false.
 */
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
  // A transform's position is its pivot, which may lie on an edge or outside the rectangle, so the
  // rectangle's centre is used instead.
  if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
    world = rt->TransformPoint(Vector3(rt->rect().center()));
  }
  return CanvasSpace::WorldToScreenPoint(object, world);
}

namespace {
std::optional<Vector2> CenterOfNamed(std::string_view name) {
  const Ref<SceneObject> object = FindObjectByName(name);
  return object ? ScriptedObjectInput::ScreenCenter(*object) : std::nullopt;
}
}  // namespace

bool ScriptedObjectInput::TapObject(std::string_view name, int pointerId) {
  const auto point = CenterOfNamed(name);
  if (point) {
    ScriptedInput::Tap(*point, pointerId);
  }
  return point.has_value();
}

bool ScriptedObjectInput::DragObject(std::string_view name, Vector2 offset, int moveFrames, int pointerId) {
  const auto point = CenterOfNamed(name);
  if (point) {
    // The offset is in screen units, since it is added after the conversion.
    ScriptedInput::Drag(*point, *point + offset, moveFrames, pointerId);
  }
  return point.has_value();
}

}  // namespace engine
