#include "game/core/config/StoreBoxConfigDictionary.h"

#include <algorithm>

namespace game {

// Arrays of different lengths pair up as far as both go.
int StoreBoxConfigDictionary::Count() const { return static_cast<int>(std::min(keys.size(), values.size())); }

const BoxConfig* StoreBoxConfigDictionary::Find(int boxId) const {
  for (int i = Count() - 1; i >= 0; --i) {
    if (keys[i] == boxId) {
      return &values[i];
    }
  }
  return nullptr;
}

const BoxConfig* StoreBoxConfigDictionary::FindFirstOfType(LumoBoxType type) const {
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    if (std::find(keys.begin(), keys.begin() + i, keys[i]) != keys.begin() + i) {
      continue;  // a repeated key: its value is read at its first position
    }
    const BoxConfig* box = Find(keys[i]);
    if (box->_boxType == type) {
      return box;
    }
  }
  return nullptr;
}

}  // namespace game
