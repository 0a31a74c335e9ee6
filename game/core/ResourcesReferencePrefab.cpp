#include "game/core/ResourcesReferencePrefab.h"

#include <string_view>
#include <unordered_map>

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneQueries.h"
#include "engine/templates/Templates.h"

namespace game {
namespace {

constexpr std::string_view HolderName = "PrefabTemplates";

// The inactive root the template objects live under, so none of their hooks run.
engine::Ref<engine::SceneObject> Holder() {
  static engine::Ref<engine::SceneObject> holder;
  if (!holder) {
    holder = engine::SceneObject::Create(std::string(HolderName));
    holder->SetActive(false);
    engine::KeepAcrossSceneLoads(holder);
  }
  return holder;
}

}  // namespace

engine::Ref<engine::SceneObject> ResourcesReferencePrefab::asset() const {
  if (_path.empty()) {
    return {};
  }
  // Destroyed templates read as none and are built again.
  static std::unordered_map<std::string, engine::Ref<engine::SceneObject>> templates;
  engine::Ref<engine::SceneObject>& cached = templates[_path];
  if (!cached) {
    cached = engine::Templates::Instantiate(_path, Holder());
  }
  return cached;
}

}  // namespace game
