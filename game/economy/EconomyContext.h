#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/DateTime.h"

namespace game {

class Business;
class IEconomyConfig;
class IUpgradeable;
class RewardInfo;
class TimerService;
class UserData;
struct UpgradePerk;

// What the businesses and card items reach outside the economy: the player data, the static
// configuration and the game clock that the boot hands over, and the slots that later services
// fill (goals, rewards, double cash). An empty slot does nothing; without a clock no timer runs.
struct EconomyContext {
  UserData* userData = nullptr;
  const IEconomyConfig* config = nullptr;
  // Held weakly: the clock is a scene component and may be destroyed first.
  engine::Ref<TimerService> timer;

  // Goal progress.
  std::function<void(Business&)> onMilestoneFinished;
  std::function<void(Business&)> onBusinessCollection;
  std::function<void(IUpgradeable&)> onUpgradeableUpgraded;
  // The reward of an award id list (none when it gives nothing), and its crediting.
  std::function<std::shared_ptr<RewardInfo>(const std::string& awardIds)> getRewardInfoByAwardIdList;
  std::function<void(const std::shared_ptr<RewardInfo>&)> claimReward;
  // The boss fight's tap power: a fighter's tap-power perk multiplies it, and every roster
  // rebuild starts it over before the fighters' perks apply again.
  std::function<void(const UpgradePerk&)> applyTapPowerPerk;
  std::function<void()> resetTapPower;
  // 2 while double cash runs, else 1.
  std::function<double()> currentDoubleCashProfit;

  double CurrentDoubleCashProfit() const { return currentDoubleCashProfit ? currentDoubleCashProfit() : 1.0; }
  // The game time; the minimum date-time without a clock.
  DateTime UtcNow() const;

  static EconomyContext& Current();
};

}  // namespace game
