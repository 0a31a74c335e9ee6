#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/ui/settings/SpriteDictionary.h"

namespace game {

// The sprites that change with the town, by key.
struct SkinSpriteSetting {
  spriteDictionary _assetSpriteDictionary;

  // The sprite of the key, else none.
  std::shared_ptr<const engine::Sprite> GetSpriteByKey(const std::string& key) const {
    const AssetReferenceSprite* reference = _assetSpriteDictionary.Find(key);
    return reference != nullptr ? reference->asset() : nullptr;
  }
  // "icon_cash" for cash (1), "icon_cola" for cola (3), none for other currencies.
  std::shared_ptr<const engine::Sprite> GetCurrencySprite(int currencyId) const {
    if (currencyId == 1) {
      return GetSpriteByKey("icon_cash");
    }
    if (currencyId == 3) {
      return GetSpriteByKey("icon_cola");
    }
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("_assetSpriteDictionary", _assetSpriteDictionary);
  }
};

}  // namespace game
