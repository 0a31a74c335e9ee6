/*
 * Resolves a denomination's picture on first use: an empty key takes the referenced asset, another
 * key asks the skin. Just a found sprite is kept, so a miss is looked up again.
 */
#include "game/ui/loot/LootTypeSpriteRank.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {

std::shared_ptr<const engine::Sprite> LootTypeSpriteRank::Sprite() const {
  if (!_sprite) {
    if (_spriteKey.empty()) {
      _sprite = _resourcesReferenceSprite.asset();
    } else if (auto skin = UIConfigService::Instance().SkinSpriteSetting()) {
      _sprite = skin->GetSpriteByKey(_spriteKey);
    }
  }
  return _sprite;
}

}  // namespace game
