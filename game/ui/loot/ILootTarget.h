#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"

namespace game {

// Where a flight's icons land (a currency bar, a bottom-menu button), and what it hears of the flight.
class ILootTarget {
 public:
  virtual ~ILootTarget() = default;

  // The icons fly to its centre.
  virtual engine::Rect GetLootTargetWorldRect() = 0;
  // The flight has begun.
  virtual void OnCollectableItemSpawned() = 0;
  // One icon has landed.
  virtual void DidCollect() = 0;
  // The flight is over.
  virtual void OnLootFinished() = 0;
  virtual engine::Ref<engine::Transform> GetTargetTrans() = 0;
};

}  // namespace game
