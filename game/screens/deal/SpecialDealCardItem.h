#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/store/PropCardView.h"
#include "game/services/RewardItem.h"

namespace game {

// One reward card of a special deal: a currency, a character or a business card, with its amount.
class SpecialDealCardItem : public PropCardView {
 public:
  static constexpr const char* RewardNumFormat = "x{0}";

  engine::Ref<engine::RectTransform> _cardShadow;
  engine::Ref<engine::Text> _characterRewardNumTMP;
  engine::Ref<engine::Text> _cardItemNumber;
  engine::Vector2 shadow_character{312, 542};
  engine::Vector2 shadow_item{312, 495};

  // Other prop types leave the card as it was.
  void Setup(const RewardItem& item);

 private:
  void SetShadow(engine::Vector2 size);
};

}  // namespace game
