#pragma once

#include "game/player/UserData.h"
#include "game/ui/loot/SpriteRankLootType.h"

namespace game {

// The loot kind of one currency (cash, coins or cola).
class CurrencyLootType : public SpriteRankLootType {
 public:
  UserData::Currency _currency = UserData::Currency::None;

  template <class V>
  void Fields(V& v) {
    SpriteRankFields(v);
    v("_currency", _currency);
  }
};

}  // namespace game
