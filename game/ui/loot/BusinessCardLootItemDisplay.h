#pragma once

#include "engine/ui/Text.h"
#include "game/ui/loot/LootItemDisplay.h"

namespace game {

// A flying business card: the business's icon on its background colour, and the count.
class BusinessCardLootItemDisplay : public LootItemDisplay {
 public:
  void RefreshItemDisplay(const LootAmountOrData& amountOrData) override;
  void RefreshItemDisplay(int businessId, int num);

  engine::Ref<engine::Image> _spriteBg;
  engine::Ref<engine::Text> _numText;
};

}  // namespace game
