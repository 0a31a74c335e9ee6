#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/UserData.h"
#include "game/ui/loot/LootAmountOrData.h"
#include "game/ui/loot/LootKind.h"
#include "game/ui/loot/LootSprite.h"
#include "game/ui/settings/SettingsCurve.h"
#include "game/ui/settings/SettingsVector2.h"

namespace game {

// One kind of loot (a settings asset): how many icons a burst wants, its shape, timing and
// scale curves, and the pictures its amount is shown with.
class LootType {
 public:
  virtual ~LootType() = default;

  virtual LootKind Kind() const = 0;
  virtual std::vector<LootSprite> GetSprites(const LootAmountOrData& amountOrData, double maxSpriteCount) const = 0;

  // The five kinds the loot settings name; none when the settings or the kind's asset are missing.
  static const LootType* Cash();
  static const LootType* Coin();
  static const LootType* Cola();
  static const LootType* BusinessCard();
  static const LootType* CharacterCard();
  // Cash, Coin or Cola for currencies 1, 2 and 3; none otherwise.
  static const LootType* GetCurrencyLootType(UserData::Currency currency);

  std::string _displayName;
  int _desiredSpriteCount = 0;
  float _explosionStayTime = 0;
  SettingsVector2 _explosionPosOffset;
  SettingsCurve _explosionLScaleCurve;
  SettingsCurve _drainScaleCurve;
  float _explosionDistanceCircle = 0;

 protected:
  template <class V>
  void LootTypeFields(V& v) {
    v("_displayName", _displayName);
    v("_desiredSpriteCount", _desiredSpriteCount);
    v("_explosionStayTime", _explosionStayTime);
    v("_explosionPosOffset", _explosionPosOffset);
    v("_explosionLScaleCurve", _explosionLScaleCurve);
    v("_drainScaleCurve", _drainScaleCurve);
    v("_explosionDistanceCircle", _explosionDistanceCircle);
  }
};

}  // namespace game
