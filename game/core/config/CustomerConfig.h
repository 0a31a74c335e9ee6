#pragma once

#include <optional>

#include "game/core/config/CustomerConfigDictionary.h"

namespace game {

// The walking customers of the map.
struct CustomerConfig {
  CustomerConfigDictionary _customerConfigDictionary;

  int CustomerNum() const { return static_cast<int>(_customerConfigDictionary.Count()); }
  // A customer id drawn uniformly; none for an empty table (a content error).
  std::optional<int> RandomCustomerId() const;
  // The customer of that id, or none.
  const Customer* GetCharacterIconConfigByCharacterId(int customerId) const {
    return _customerConfigDictionary.Find(customerId);
  }

  template <class V>
  void Fields(V& v) {
    v("_customerConfigDictionary", _customerConfigDictionary);
  }
};

}  // namespace game
