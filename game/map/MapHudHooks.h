#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/player/UserData.h"
#include "game/services/RewardInfo.h"

namespace game {

class Business;
class Character;
class DialogBase;

// What the map asks of the HUD and of the dialogs above it; filled at start-up by the layers that
// own them. An empty slot does nothing.
struct MapHudHooks {
  // Cash of a collect flies from the site to the cash bar (with a display offset of its own).
  std::function<void(UserData::Currency currency, double amount, engine::Vector3 fromWorld)> PlayLootCurrencyAnimation;
  // Sets up the automation offer for the business once its dialog is open.
  std::function<void(DialogBase& dialog, Business& business)> SetUpAutomatePurchaseDialog;
  // Sets up the new-business dialog; the dialog's close in any way ends with onClosed.
  std::function<void(DialogBase& dialog, int businessId)> SetUpNewBusinessDialog;
  // Sets up the dialog of a newly unlocked character.
  std::function<void(DialogBase& dialog, Character& character)> SetUpNewCharacterDialog;
  // Sets up the result of an upgrade whose business is not on the map.
  std::function<void(DialogBase& dialog, const UpgradeBonusInfo& info, Character& character)>
      SetUpNotInMapUpgradeResultDialog;

  // A display offset of the amount in a new group of the currency; its group id, -1 for none.
  std::function<int(UserData::Currency currency, double amount)> AddCurrencyOffset;
  // Clears one group of a currency's display offsets.
  std::function<void(UserData::Currency currency, int groupId)> ClearCurrencyOffsetGroup;
  // A breakpoint's rewards fly from the site to the HUD and release their offset groups as they land.
  std::function<void(const RewardInfo& reward, const std::vector<int>& offsetIds, engine::Vector3 fromWorld)>
      PlayRewardAnimOrder;
  // Stops the reward flights under way.
  std::function<void()> StopRewardAnim;
  // The goal display offers its first new goal; the map asks once, a second after its first entry.
  std::function<void()> TryShowFirstNewGoalDialog;

  static MapHudHooks& Current();
};

}  // namespace game
