#pragma once

#include <vector>

#include "game/core/config/BoxConfig.h"

namespace game {

// Box id to box, stored as two arrays of the same length. Read as a map in array order:
// a key keeps the position of its first occurrence and the value of its last.
struct StoreBoxConfigDictionary {
  std::vector<int> keys;
  std::vector<BoxConfig> values;

  // The box under that key, or none.
  const BoxConfig* Find(int boxId) const;
  // The first box in map order with that box type, or none.
  const BoxConfig* FindFirstOfType(LumoBoxType type) const;

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
    v("values", values);
  }

 private:
  int Count() const;
};

}  // namespace game
