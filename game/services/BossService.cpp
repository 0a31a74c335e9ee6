/*
 * Runs the boss fight's stage progress and pays its box. Stage data and limits are read from
 * DataManager on each call, while the tap power and the stage index live in the singleton.
 * Clearing stages raises the index, GetBossReward sizes the box by it, and the confirmed claim
 * sets it back to 0.
 */
#include "game/services/BossService.h"

#include <algorithm>

#include "game/core/DataManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/RewardUtils.h"

namespace game {

void BossService::RegisterFighterCallbacks() {
  EconomyContext& economy = EconomyContext::Current();
  // The slots capture nothing and look the service up when called, so filling them again is
  // harmless.
  economy.applyTapPowerPerk = [](const UpgradePerk& perk) { BossService::Instance().ProfitBonus(perk); };
  economy.resetTapPower = [] { BossService::Instance().ResetTapPower(); };
}

int BossService::MaxTouchFingerNum() const { return DataManager::Instance().BossFightMaxTouchFingerNum(); }
float BossService::TouchTimeFrequency() const { return DataManager::Instance().BossFightTouchTimeFrequency(); }
float BossService::BossFightTime() const { return DataManager::Instance().BossFightTime(); }

const std::vector<BossFightStageInfo>& BossService::BossFightStageInfos() const {
  return DataManager::Instance().BossFightStageInfos();
}

const BossFightStageInfo* BossService::CurrentBossFightStageInfo() const {
  const auto& stages = BossFightStageInfos();
  return _currentStageIndex >= 0 && _currentStageIndex < static_cast<int>(stages.size())
             ? &stages[static_cast<std::size_t>(_currentStageIndex)]
             : nullptr;
}

// Clears at most one stage per call. With tap power 3 and 40 taps the damage is 120, which clears
// a stage of 100; a stage of 150 stays current and is handed back in nextStage with false.
bool BossService::TryCompleteCurrentStage(float tapCount, const BossFightStageInfo*& nextStage) {
  nextStage = CurrentBossFightStageInfo();
  if (!nextStage || _tapPower * tapCount < nextStage->TotalDamage()) {
    return false;
  }
  ++_currentStageIndex;
  nextStage = CurrentBossFightStageInfo();
  return true;
}

std::shared_ptr<RewardInfo> BossService::GetBossReward() const {
  const int paidStage = std::max(FLOOR_STAGE_INDEX, _currentStageIndex);
  const auto& stages = BossFightStageInfos();
  const BoxConfig* box = DataManager::Instance().FindStoreBoxItemConfigByType(LumoBoxType::Boss);
  if (!box) {
    return nullptr;
  }
  std::shared_ptr<RewardInfo> reward = RewardUtils::GetRewardInfoByAwardIdList(box->NormalAward(), LumoBoxType::Boss);
  // The index equals the number of cleared stages, so the last cleared one sits just before it:
  // index 3 pays by stages[2], and index 0 is raised to 1 and pays by stages[0].
  const std::size_t stage = static_cast<std::size_t>(paidStage - 1);
  if (reward && stage < stages.size()) {
    const auto count = static_cast<std::size_t>(std::max(0, stages[stage].RewardNum()));
    // Only shortens the list: a count of 4 keeps the first 4 of 6 items, but leaves 3 items as
    // they are. A negative count gives an empty list.
    reward->RewardItems.resize(std::min(count, reward->RewardItems.size()));
  }
  return reward;
}

bool BossService::TryClaimReward(const RewardConfirmedAction& action) {
  std::shared_ptr<RewardInfo> reward = GetBossReward();
  if (action) {
    // The reward shown and the one credited are the same object, so the box is not drawn again at
    // the claim.
    action(reward, RewardUtils::ClaimOnce([reward] {
             BossService::Instance()._currentStageIndex = 0;
             RewardUtils::ClaimReward(reward);
             if (UserData* user = EconomyContext::Current().userData) {
               user->CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
             }
           }));
  }
  return true;
}

}  // namespace game
