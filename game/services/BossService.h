#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/config/BossFightStageInfo.h"
#include "game/core/config/UpgradePerk.h"
#include "game/services/RewardConfirmedAction.h"

namespace game {

// The season boss: the fight's tap power (the product of the fighters' tap-power perks), the
// damage stages cleared so far and the boss box they pay. Memory only; main thread only.
class BossService : public Singleton<BossService> {
 public:
  // The lowest stage index the box pays for: a fight that clears nothing pays the first stage.
  static constexpr int FLOOR_STAGE_INDEX = 1;

  // Multiplies the tap power by the perk's amount.
  void ProfitBonus(const UpgradePerk& perk) { _tapPower *= perk.UpgradeBonusAmount(); }
  double TapPower() const { return _tapPower; }
  // Back to 1, before the character roster applies its fighters' perks again.
  void ResetTapPower() { _tapPower = 1; }
  // Fills the economy's tap-power slots, through which the character roster reaches the fight.
  static void RegisterFighterCallbacks();

  int MaxTouchFingerNum() const;
  float TouchTimeFrequency() const;
  float BossFightTime() const;
  const std::vector<BossFightStageInfo>& BossFightStageInfos() const;
  // None at or past the end of the list.
  const BossFightStageInfo* CurrentBossFightStageInfo() const;
  int CurrentStageIndex() const { return _currentStageIndex; }

  // Clears the current stage when tap power x tap count reaches its damage; nextStage is the
  // stage then current (none after the last).
  bool TryCompleteCurrentStage(float tapCount, const BossFightStageInfo*& nextStage);
  // The boss box cut to the reward count of the last cleared stage, at least the first; only
  // the claim moves the stage index.
  std::shared_ptr<RewardInfo> GetBossReward() const;
  // The claim resets the stages, credits the box and completes the season, once. Always true.
  bool TryClaimReward(const RewardConfirmedAction& action);

 private:
  double _tapPower = 1;
  int _currentStageIndex = 0;
};

}  // namespace game
