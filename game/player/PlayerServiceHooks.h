#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/DateTime.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

class IUpgradeable;

// What the wallet, the town switch and the season move call in the services. Each service
// fills its own slots when it starts; an empty slot does nothing (answers none or zero).
struct PlayerServiceHooks {
  // Goal progress (the goal service).
  std::function<void(double amount)> onCashObtained;
  std::function<void(std::int32_t amount)> onColaObtained;
  std::function<void(std::int32_t amount)> onColaSpend;
  std::function<void(std::int32_t amount)> onCardObtained;
  // The open display offset of a currency id (1 cash, 2 coins, 3 cola): zero or negative.
  std::function<double(std::int32_t currency)> currencyOffset;
  // The card item of that kind and id, or none (the business and character services).
  std::function<IUpgradeable*(UpgradeableType type, std::int32_t id)> findUpgradeable;
  // The server-corrected game clock.
  std::function<DateTime()> utcNow;

  // Town switch, in this order after the configuration reloaded.
  std::function<void(std::int32_t contentMode)> changeGoalAssociateMode;
  std::function<void()> businessContentChanged;
  std::function<void()> charactersContentChanged;
  std::function<void()> goalsContentChanged;
  // After the content-changed event: offline earnings of the new town and its production.
  std::function<void()> resumeBusiness;

  // Season move, in this order after the new season's cash is set.
  std::function<void()> businessResetOnAscension;
  std::function<void()> refreshActiveGoalSubItems;
  std::function<void(std::int32_t newSeasonIndex)> enterNextSeason;

  // The theme of the event town, and the signed-in user.
  std::function<std::int32_t()> themeOfRecentlyEngagedEvent;
  std::function<std::string()> userId;
};

}  // namespace game
