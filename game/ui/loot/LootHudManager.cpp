#include "game/ui/loot/LootHudManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneQueries.h"

namespace game {

engine::Ref<LootHudManager> LootHudManager::Instance() {
  static engine::Ref<LootHudManager> remembered;
  if (!remembered) {
    remembered = engine::FindInScenes<LootHudManager>();
  }
  return remembered;
}

void LootHudManager::OnCreate() {
  _lootTargetLookup.clear();
  for (const LootTargetMapping& mapping : _lootTargets) {
    if (!_lootTargetLookup.emplace(mapping.lootType, mapping.target).second) {
      engine::Log::Error("[LootHudManager] a loot kind is mapped twice; its first target is kept");
    }
  }
}

engine::Ref<engine::SceneObject> LootHudManager::GetTarget(const LootType* lootType) const {
  const auto found = _lootTargetLookup.find(lootType);
  return found == _lootTargetLookup.end() ? engine::Ref<engine::SceneObject>() : found->second;
}

void LootHudManager::AddLootTarget(const LootType* lootType, const engine::Ref<engine::SceneObject>& target) {
  _lootTargets.push_back({lootType, target});
  _lootTargetLookup[lootType] = target;
}

}  // namespace game
