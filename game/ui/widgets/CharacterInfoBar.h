/*
 * Shows one character at a time; Draw works from values copied in Setup, so call Setup again after
 * the character changes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/InfluenceType.h"
#include "game/core/config/ItemRarity.h"
#include "game/ui/widgets/BusinessIcon.h"

namespace game {

class Character;

// A character's rarity (coloured name and grade background) and what it boosts.
class CharacterInfoBar : public engine::Component {
 public:
  void Setup(Character& character);

  engine::Ref<engine::Image> _rarityBackground;
  engine::Ref<engine::Text> _rarityText;
  engine::Ref<BusinessIcon> _businessIcon;

 private:
  void Draw();

  // Not owned, and Draw does not read it. The character must still exist if new code uses this
  // pointer later.
  Character* _character = nullptr;
  ItemRarity _characterRarity = ItemRarity::None;
  int influenceBusinessId = 0;
  InfluenceType influenceType = InfluenceType::Fight;
};

}  // namespace game
