#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Scene objects named by their slash-separated hierarchy path from a scene root
// ("UIRoot/MainHud/HudBottomView/StoreButton"); inactive objects are found too.
struct GuideScenePath {
  static engine::Ref<engine::SceneObject> Find(std::string_view path);
  // The object at a path relative to `root`; `root` itself for an empty path.
  static engine::Ref<engine::SceneObject> FindBelow(engine::SceneObject& root, std::string_view path);
};

}  // namespace game
