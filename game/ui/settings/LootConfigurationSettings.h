#pragma once

#include <string>

#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// The loot fly effect's timings, its five loot kinds and its icon templates.
struct LootConfigurationSettings {
  int _maxExplosionSprites = 0;
  int _maxSingleExplosionSprites = 0;
  float _explosionDuration = 0.2f;
  float _explosionStrength = 1;
  float _maxSecondsToDrain = 3;
  float _moveSpeed = 2;
  // Resource paths of the loot kinds' own settings assets; empty for none.
  std::string _cashType;
  std::string _coinType;
  std::string _colaType;
  std::string _businessCardType;
  std::string _characterCardType;
  ResourcesReferencePrefab _lootItemPrefab;
  ResourcesReferencePrefab _businessLootItemPrefab;
  ResourcesReferencePrefab _characterLootItemPrefab;

  template <class V>
  void Fields(V& v) {
    v("_maxExplosionSprites", _maxExplosionSprites);
    v("_maxSingleExplosionSprites", _maxSingleExplosionSprites);
    v("_explosionDuration", _explosionDuration);
    v("_explosionStrength", _explosionStrength);
    v("_maxSecondsToDrain", _maxSecondsToDrain);
    v("_moveSpeed", _moveSpeed);
    v("_cashType", _cashType);
    v("_coinType", _coinType);
    v("_colaType", _colaType);
    v("_businessCardType", _businessCardType);
    v("_characterCardType", _characterCardType);
    v("_lootItemPrefab", _lootItemPrefab);
    v("_businessLootItemPrefab", _businessLootItemPrefab);
    v("_characterLootItemPrefab", _characterLootItemPrefab);
  }
};

}  // namespace game
