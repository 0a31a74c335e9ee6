#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/AssetReference.h"

namespace game {

// A sprite by name inside the asset at the path of the current content bundle, so that it
// follows the town: after a town switch its next use reads the new town's sprite.
class AssetReferenceSprite : public AssetReference<engine::Sprite> {
 public:
  void Load() const override;

  template <class V>
  void Fields(V& v) {
    AssetReference::Fields(v);
    v("_spriteName", _spriteName);
  }

  std::string _spriteName;
};

}  // namespace game
