#pragma once

#include <vector>

#include "game/core/ResourcesReferencePrefab.h"

namespace game {

// Settings asset: the pools filled at start-up, each a template and its number of copies.
struct ObjectStartUpPoolConfig {
  struct StartupPool {
    int _size = 0;
    ResourcesReferencePrefab _template;

    template <class V>
    void Fields(V& v) {
      v("_size", _size);
      v("_template", _template);
    }
  };

  std::vector<StartupPool> _startupPools;

  const std::vector<StartupPool>& StartupPools() const { return _startupPools; }

  template <class V>
  void Fields(V& v) {
    v("_startupPools", _startupPools);
  }
};

}  // namespace game
