#pragma once

#include <vector>

#include "game/core/config/BusinessConfigPath.h"

namespace game {

// The building templates of the businesses.
struct BusinessConfigPathConfig {
  using BusinessConfigPath = game::BusinessConfigPath;

  std::vector<BusinessConfigPath> _paths;

  // The first row of that business, or none.
  const BusinessConfigPath* GetBusinessConfigPath(int businessId) const {
    for (const auto& path : _paths) {
      if (path.BusinessId() == businessId) {
        return &path;
      }
    }
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("_paths", _paths);
  }
};

}  // namespace game
