#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/config/InfluenceType.h"
#include "game/core/config/ItemRarity.h"

namespace game {

// What a character boosts (one business, all of them, or the boss fight) on a background in
// the colour of its rarity. The background is the object's second child, the icon its third.
class BusinessIcon : public engine::Component {
 public:
  static constexpr std::size_t BackgroundChild = 1;
  static constexpr std::size_t IconChild = 2;

  void Setup(int businessId, InfluenceType influenceType, ItemRarity rarity);
  void OverrideBackgroundColor(const engine::Color& color);

  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;

 protected:
  void OnCreate() override;
};

}  // namespace game
