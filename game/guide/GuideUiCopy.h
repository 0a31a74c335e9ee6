#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A picture-only copy of an interface subtree for the guide to draw above its mask: every
// object with its name, active flag and placement, and its images and texts; no buttons, hit
// areas, canvases or behaviours, so the copy neither takes taps nor runs game code.
struct GuideUiCopy {
  static engine::Ref<engine::SceneObject> Copy(const engine::SceneObject& original, const engine::Ref<engine::SceneObject>& parent);
};

}  // namespace game
