#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/loot/LootAmountOrData.h"
#include "game/ui/loot/LootItemDisplay.h"
#include "game/ui/loot/LootSprite.h"

namespace game {

class ILootTarget;
class LootType;
struct LootConfigurationSettings;

// One running flight: a burst of icons around a point that hangs, then streams into the loot
// kind's landing target. It grants nothing; the caller credited the amount before and clears its
// display offset when all icons have landed. Both of its routines are frame tasks of the UI
// group, so stopping that group stops the flight and its remaining callbacks.
class LootExplosion {
 public:
  struct SpawnParameters {
    engine::Vector3 position;
    std::string layer;  // empty for none
  };
  using Callback = std::function<void()>;

  // Speed of an icon in flight, world units per second.
  static constexpr float DrainSpeed = 12;
  // An icon this close to the destination (world units) has landed.
  static constexpr float LandingDistance = 0.4f;
  // How fast an icon closes on its burst position, per second of frame time.
  static constexpr float BurstFollowRate = 1.5f;

  // Every callback may be none. An icon template without its display ends the flight at once
  // with an error log, so onAllItemsCollected (where callers drop their offsets) still runs.
  static std::shared_ptr<LootExplosion> Explode(const LootType& lootType, LootAmountOrData amountOrData,
                                                SpawnParameters spawnParameters, Callback onLootsSpawned,
                                                Callback onExplosionComplete, Callback onAllItemsCollected,
                                                float delay = 0);

  // Icons that have not landed yet.
  std::size_t FlyingCount() const { return _spawnedItems.size(); }

  // A stopped flight gives its icons still in the air back to the pool.
  ~LootExplosion();
  LootExplosion(const LootExplosion&) = delete;
  LootExplosion& operator=(const LootExplosion&) = delete;

 private:
  LootExplosion(const LootType& lootType, LootAmountOrData amountOrData, SpawnParameters spawnParameters)
      : _lootType(lootType), _amountOrData(std::move(amountOrData)), _spawnParameters(std::move(spawnParameters)) {}

  static engine::Routine Spawn(std::shared_ptr<LootExplosion> self, engine::RoutineFunction<void()> onLootsSpawned,
                               float delay);
  static engine::Routine BurstAndDrain(std::shared_ptr<LootExplosion> self,
                                       std::shared_ptr<const LootConfigurationSettings> settings);
  bool FindTarget();
  void DropDestroyed();
  void Land(std::size_t index);
  void RunOnce(Callback& callback);

  const LootType& _lootType;
  LootAmountOrData _amountOrData;
  SpawnParameters _spawnParameters;
  std::vector<engine::Ref<LootItemDisplay>> _spawnedItems;
  std::size_t _bursting = 0;
  std::size_t _collecting = 0;
  engine::Ref<engine::Component> _targetComponent;
  ILootTarget* _target = nullptr;
  Callback _onExplosionCollected;
  Callback _onAllItemsCollected;
};

}  // namespace game
