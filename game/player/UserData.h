#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/player/FeatureSwitcher.h"
#include "game/player/GsonSchema.h"
#include "game/player/SettingSwicher.h"
#include "game/player/TimeLimitedEventData.h"
#include "game/player/UserVariedData.h"

namespace game {

// The root of the saved player data: both towns, settings, unlocked features and gold coins.
class UserData : public GsonObject {
 public:
  GSON_RECORD(UserVariedData, PermanentUserData)
  GSON_RECORD(TimeLimitedEventData, LastTimeLimitedEventData)
  GSON_RECORD(::game::SettingSwicher, SettingSwicher)
  GSON_RECORD(::game::FeatureSwitcher, FeatureSwitcher)
  GSON_VALUE(std::string, AppVersion, "")
  GSON_RECORD(UserVariedData, EventUserData)
  static constexpr GsonProperty<std::int32_t> CoinsProperty{"Coins", 0};
  std::int32_t Coins() { return GetProperty(CoinsProperty.Key(), CoinsProperty.defaultValue); }
  // Every write raises OnCoinsChanged.
  void SetCoins(std::int32_t value);
  GSON_VALUE(std::int64_t, LastStoreTimestamp, 0)

  engine::Event<std::int32_t> OnCoinsChanged;

  static const GsonSchema& Schema();
};

}  // namespace game
