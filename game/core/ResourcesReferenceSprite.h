#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/ResourcesReference.h"

namespace game {

// A sprite by name among the built-in assets at the path (a sprite sheet's sprites).
class ResourcesReferenceSprite : public ResourcesReference<engine::Sprite> {
 public:
  void Load() const override {
    if (!_path.empty()) {
      _cachedAsset = engine::Resources::LoadSubAsset<engine::Sprite>(_path, _spriteName);
    }
  }

  template <class V>
  void Fields(V& v) {
    ResourcesReference::Fields(v);
    v("_spriteName", _spriteName);
  }

  std::string _spriteName;
};

}  // namespace game
