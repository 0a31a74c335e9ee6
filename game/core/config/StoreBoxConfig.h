#pragma once

#include "game/core/config/StoreBoxConfigDictionary.h"

namespace game {

// The reward boxes of a town by box id (store boxes and the boss box).
struct StoreBoxConfig {
  StoreBoxConfigDictionary _storeBoxConfigDictionary;

  const BoxConfig* GetStoreBoxConfigByBoxId(int boxId) const { return _storeBoxConfigDictionary.Find(boxId); }
  const BoxConfig* GetStoreBoxConfigByBoxType(LumoBoxType type) const {
    return _storeBoxConfigDictionary.FindFirstOfType(type);
  }

  template <class V>
  void Fields(V& v) {
    v("_storeBoxConfigDictionary", _storeBoxConfigDictionary);
  }
};

}  // namespace game
