#pragma once

#include "game/core/config/StoreBoxConfigDictionary.h"

namespace game {

// The reward boxes of a town by box id (store boxes and the boss box).
struct StoreBoxConfig {
  StoreBoxConfigDictionary _storeBoxConfigDictionary;

  // The box under that key, or none.
  const BoxConfig* GetStoreBoxConfigByBoxId(int boxId) const { return _storeBoxConfigDictionary.Find(boxId); }
  // The first box in map order (the asset's order) with that box type, or none.
  const BoxConfig* GetStoreBoxConfigByBoxType(LumoBoxType type) const;

  template <class V>
  void Fields(V& v) {
    v("_storeBoxConfigDictionary", _storeBoxConfigDictionary);
  }
};

}  // namespace game
