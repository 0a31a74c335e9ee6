/*
 * Wraps a town's character list in a struct of its own, so a visitor receives it under one key.
 */
#pragma once

#include <vector>

#include "game/core/config/CharacterConfig.h"

namespace game {

// The characters of one town.
struct CharacterWrapper {
  std::vector<CharacterConfig> _characterConfigs;

  const std::vector<CharacterConfig>& CharacterConfigs() const { return _characterConfigs; }

  template <class V>
  void Fields(V& v) {
    v("_characterConfigs", _characterConfigs);
  }
};

}  // namespace game
