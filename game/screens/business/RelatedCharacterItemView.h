#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/BonusType.h"

namespace game {

class Character;

// One perk of a manager that boosts a business: the head, the perk's icon, the name and the
// bonus, with the next level's in green when that level raises this perk.
class RelatedCharacterItemView : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Dialogs/RelatedCharacterItem";
  static constexpr const char* NextBonusColor = "#6bef25";

  engine::Ref<engine::Image> _characterHead;
  engine::Ref<engine::Image> _bonusTypeImage;
  engine::Ref<engine::AspectRatioFitter> _bonusTypeFitter;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _bonusDetailText;

  void Setup(Character& character, BonusType type);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  Character* _character = nullptr;
  BonusType _type = BonusType::None;
};

}  // namespace game
