/*
 * Maps an upgradeable type to the prop type of its card, usable in constant expressions; any
 * unlisted value gives None.
 */
#pragma once

#include "game/core/config/PropType.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

class UpgradebleTypeMethod {
 public:
  static constexpr PropType ToPropType(UpgradeableType type) {
    switch (type) {
      case UpgradeableType::Business: return PropType::BusinessCard;
      case UpgradeableType::Character: return PropType::CharacterCard;
      default: return PropType::None;
    }
  }
};

}  // namespace game
