#pragma once

#include <cstdint>

namespace game {

// The feature unlocks, each with its flag of FeatureSwitcher.
enum class EventType : std::int32_t {
  NONE = 0,
  BUSINESS_GALLERY_UNLOCKED = 1,
  CHARACTER_GALLERY_UNLOCKED = 2,
  STORE_GALLERY_UNLOCKED = 3,
  STORE_LEGENDARY_BOX_UNLOCKED = 4,
  STORE_GOLD_BOX_UNLOCKED = 5,
  STORE_FREE_BOX_UNLOCKED = 6,
  OFFER_OF_COLA_UNLOCKED = 7,
  FREE_BONUS_UNLOCKED = 8,
  AUTO_COLLECT_UNLOCKED = 9,
  MAP_TRADE_UNLOCKED = 10,
  STORE_EXCHANGE_GALLERY_UNLOCKED = 11,
  TIME_LIMITED_EVENT_UNLOCKED = 12,
};

}  // namespace game
