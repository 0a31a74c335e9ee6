/*
 * Fills the reference's cached sprite from EventAssetService by path and sprite name.
 */
#include "game/core/AssetReferenceSprite.h"

#include "game/core/EventAssetService.h"

namespace game {

void AssetReferenceSprite::Load() const {
  _cachedAsset = EventAssetService::Instance().GetAssetInSubAssets<engine::Sprite>(_path, _spriteName);
}

}  // namespace game
