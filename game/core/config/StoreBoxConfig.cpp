/*
 * Finds a box by its type with a linear walk, since the dictionary is keyed by box id.
 */
#include "game/core/config/StoreBoxConfig.h"

namespace game {

const BoxConfig* StoreBoxConfig::GetStoreBoxConfigByBoxType(LumoBoxType type) const {
  for (const auto& [id, box] : _storeBoxConfigDictionary.Entries()) {
    // When two boxes share a type, the earlier entry wins.
    if (box.BoxType() == type) {
      return &box;
    }
  }
  return nullptr;
}

}  // namespace game
