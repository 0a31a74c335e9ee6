#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/ResourcesReferenceSprite.h"

namespace game {

// One denomination of a currency loot kind: its amount and its picture.
struct LootTypeSpriteRank {
  std::string _spriteKey;
  ResourcesReferenceSprite _resourcesReferenceSprite;
  double _amount = 0;

  // The current skin's sprite of the key when there is one, else the referenced sprite; kept once found.
  std::shared_ptr<const engine::Sprite> Sprite() const;

  template <class V>
  void Fields(V& v) {
    v("_spriteKey", _spriteKey);
    v("_resourcesReferenceSprite", _resourcesReferenceSprite);
    v("_amount", _amount);
  }

 private:
  mutable std::shared_ptr<const engine::Sprite> _sprite;
};

}  // namespace game
