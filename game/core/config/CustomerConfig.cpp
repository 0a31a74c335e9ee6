/*
 * Draws a random customer id from the dictionary's kept id list.
 */
#include "game/core/config/CustomerConfig.h"

#include "engine/core/Log.h"
#include "game/core/RandomSource.h"

namespace game {

std::optional<int> CustomerConfig::RandomCustomerId() const {
  const std::vector<int>& ids = _customerConfigDictionary.Ids();
  if (ids.empty()) {
    engine::Log::Error("【Customer】the customer table is empty");
    return std::nullopt;
  }
  // The upper bound must be exclusive: three ids give NextInt(0, 3), and index 3 would lie past
  // the end.
  return ids[static_cast<std::size_t>(RandomSource::Shared().NextInt(0, static_cast<std::int64_t>(ids.size())))];
}

}  // namespace game
