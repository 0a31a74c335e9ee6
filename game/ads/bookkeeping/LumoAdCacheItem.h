#pragma once

#include <string>

namespace game {

// A unit whose ad is loaded and not yet taken for playing.
template <class Network>
struct LumoAdCacheItem {
  Network platform{};
  std::string placementId;
};

}  // namespace game
