#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/ui/loot/LootAmountOrData.h"

namespace game {

class LootType;

// One icon of a flight: its picture, its loot kind and its share of the amount.
struct LootSprite {
  std::shared_ptr<const engine::Sprite> sprite;
  const LootType* lootType = nullptr;
  LootAmountOrData share;
};

}  // namespace game
