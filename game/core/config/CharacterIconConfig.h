/*
 * Holds a character's icon and head picture as asset references, with two horizontal offsets
 * beside them. The struct keeps no sprite itself; each picture accessor asks its reference again.
 */
#pragma once

#include <memory>

#include "game/core/AssetReferenceSprite.h"

namespace game {

// The pictures of one character, read from the current content bundle.
struct CharacterIconConfig {
  // CharacterIconSetting looks entries up by dictionary key, not by this field.
  int _id = 0;
  AssetReferenceSprite _iconAssetReferenceSprite;
  AssetReferenceSprite _headAssetReferenceSprite;
  float _headXOffset = 0;
  float _footXOffset = 0;

  int Id() const { return _id; }
  // Calls asset() on each access, so the result follows what the reference gives at that moment.
  std::shared_ptr<const engine::Sprite> CharacterIcon() const { return _iconAssetReferenceSprite.asset(); }
  std::shared_ptr<const engine::Sprite> CharacterHeadSprite() const { return _headAssetReferenceSprite.asset(); }
  float HeadXOffset() const { return _headXOffset; }
  float FootXOffset() const { return _footXOffset; }

  template <class V>
  void Fields(V& v) {
    v("_id", _id);
    v("_iconAssetReferenceSprite", _iconAssetReferenceSprite);
    v("_headAssetReferenceSprite", _headAssetReferenceSprite);
    v("_headXOffset", _headXOffset);
    v("_footXOffset", _footXOffset);
  }
};

}  // namespace game
