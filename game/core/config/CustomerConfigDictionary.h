#pragma once

#include <vector>

#include "game/core/SerializableDictionary.h"
#include "game/core/config/Customer.h"

namespace game {

// Customer id to customer, with the ids in map order.
struct CustomerConfigDictionary : SerializableDictionary<int, Customer> {
  // The keys in map order, built on first use and kept.
  const std::vector<int>& Ids() const;

 private:
  mutable std::vector<int> _ids;
  mutable bool _idsBuilt = false;
};

}  // namespace game
