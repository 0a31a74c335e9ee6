#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ILootTarget;
class LootType;

// The HUD's table of where each loot kind lands; flying icons are its children.
class LootHudManager : public engine::Component {
 public:
  struct LootTargetMapping {
    const LootType* lootType = nullptr;
    engine::Ref<engine::SceneObject> target;
  };

  // The manager in the loaded scenes, remembered; none without a HUD.
  static engine::Ref<LootHudManager> Instance();

  engine::Ref<engine::SceneObject> GetTarget(const LootType* lootType) const;
  // The landing target component on the kind's target object, and its contract; none without one.
  engine::Ref<engine::Component> GetLootTarget(const LootType* lootType, ILootTarget*& target) const;
  void AddLootTarget(const LootType* lootType, const engine::Ref<engine::SceneObject>& target);

  std::vector<LootTargetMapping> _lootTargets;

 protected:
  void OnCreate() override;

 private:
  std::unordered_map<const LootType*, engine::Ref<engine::SceneObject>> _lootTargetLookup;
};

}  // namespace game
