#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Character;

// A character picture slot (on the boss stage and the bottom road).
class CharacterContainer : public engine::Component {
 public:
  // The slot's own image when not set.
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::RectTransform> _characterRect;
  bool _applyFootOffset = false;
  float _scaleSize = 1.0f;

  // A locked character shows as a black sketch when isLockSketch is set.
  void SetCharacterIcon(int characterId, bool isLockSketch);
  // Hides the slot for none or a character without a picture.
  void SetCharacterIcon(Character* character, bool isLockSketch);
  int CharacterId() const { return _characterId; }

 private:
  engine::Ref<engine::Image> Picture();

  int _characterId = 0;
};

}  // namespace game
