#pragma once

#include <memory>

#include "game/core/ResourcesReferenceSprite.h"

namespace game {

// Sprites shared by both towns.
struct CommonSpriteSetting {
  ResourcesReferenceSprite _bottomBtnActiveBackground;
  ResourcesReferenceSprite _lockedCharacterItemBG;

  // Background of the active bottom-menu button.
  std::shared_ptr<const engine::Sprite> BottomBtnActiveBackground() const { return _bottomBtnActiveBackground.asset(); }
  // Background of a locked character card.
  std::shared_ptr<const engine::Sprite> GetLockedCharacterItemBG() const { return _lockedCharacterItemBG.asset(); }

  template <class V>
  void Fields(V& v) {
    v("_bottomBtnActiveBackground", _bottomBtnActiveBackground);
    v("_lockedCharacterItemBG", _lockedCharacterItemBG);
  }
};

}  // namespace game
