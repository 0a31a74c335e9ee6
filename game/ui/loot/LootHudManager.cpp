/*
 * Answers where a loot kind's icons should land. The inspector-style list of mappings is turned
 * into a lookup when the component is created, and the queries read that lookup, so a kind added
 * later has to go through AddLootTarget. Kinds are matched by address, not by content.
 */
#include "game/ui/loot/LootHudManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneQueries.h"
#include "game/ui/loot/ILootTarget.h"

namespace game {

engine::Ref<LootHudManager> LootHudManager::Instance() {
  static engine::Ref<LootHudManager> remembered;
  // An empty result is not final: the scenes are searched again on the next call, so asking before
  // the HUD is loaded does no lasting harm.
  if (!remembered) {
    remembered = engine::FindInScenes<LootHudManager>();
  }
  return remembered;
}

void LootHudManager::OnCreate() {
  _lootTargetLookup.clear();
  for (const LootTargetMapping& mapping : _lootTargets) {
    // emplace leaves an existing key alone, unlike the assignment in AddLootTarget, which replaces
    // the kind's target.
    if (!_lootTargetLookup.emplace(mapping.lootType, mapping.target).second) {
      engine::Log::Error("[LootHudManager] a loot kind is mapped twice; its first target is kept");
    }
  }
}

engine::Ref<engine::SceneObject> LootHudManager::GetTarget(const LootType* lootType) const {
  const auto found = _lootTargetLookup.find(lootType);
  return found == _lootTargetLookup.end() ? engine::Ref<engine::SceneObject>() : found->second;
}

engine::Ref<engine::Component> LootHudManager::GetLootTarget(const LootType* lootType, ILootTarget*& target) const {
  target = nullptr;
  engine::Ref<engine::SceneObject> object = GetTarget(lootType);
  for (std::size_t i = 0; object && i < object->componentCount(); ++i) {
    engine::Ref<engine::Component> component = object->GetComponentAt(i);
    // The cast tests each component for the contract; the first match in component order wins, and
    // target is null again when none matches.
    if ((target = dynamic_cast<ILootTarget*>(component.Get())) != nullptr) {
      return component;
    }
  }
  return {};
}

void LootHudManager::AddLootTarget(const LootType* lootType, const engine::Ref<engine::SceneObject>& target) {
  // The list is extended too because OnCreate rebuilds the lookup from it.
  _lootTargets.push_back({lootType, target});
  _lootTargetLookup[lootType] = target;
}

}  // namespace game
