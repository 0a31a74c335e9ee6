/*
 * Claims rewards for the autoplay without showing them. Claim() handles a reached boss goal alone,
 * then runs the hook held by OnBossClaimed(); in other cases it claims ready goals one after
 * another.
 */
#include "game/debug/simulator/SimulatedGoal.h"

#include "engine/core/StringFormat.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/BossService.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"

namespace game::Simulate {
namespace {

// More claims than a season has goals mean the list does not move on.
constexpr int MaxClaimsAtOnce = 100;

}  // namespace

std::function<void()>& SimulatedGoal::OnBossClaimed() {
  // Created on first use and returned by reference, so a caller installs its hook by assigning to
  // the result.
  static std::function<void()> onBossClaimed;
  return onBossClaimed;
}

void SimulatedGoal::ClaimAtOnce(const std::shared_ptr<RewardInfo>&, const std::function<void()>& claim) {
  if (claim) {
    claim();
  }
}

void SimulatedGoal::Claim() {
  GoalService& goals = GoalService::Instance();
  if (goals.GoalAssociateMode().IsReachedBossGoal()) {
    UserData* user = EconomyContext::Current().userData;
    SimulationRecord::Log(engine::Format("赛季{0} 可结束", user ? user->CurrentUserVariedData()->ActiveSeasonIndex() : 0));
    BossService::Instance().TryClaimReward([](const std::shared_ptr<RewardInfo>& reward, const std::function<void()>& claim) {
      // The reward is claimed before the hook runs, so the hook finds the boss claim already made.
      ClaimAtOnce(reward, claim);
      if (OnBossClaimed()) {
        OnBossClaimed()();
      }
    });
    return;
  }
  // The list is read afresh after each claim, which moves its goal on.
  for (int claims = 0; claims < MaxClaimsAtOnce; ++claims) {
    GoalSubItem* ready = nullptr;
    for (GoalSubItem* goal : goals.ActiveGoalSubItems()) {
      if (goal->CanClaimGoal()) {
        ready = goal;
        break;
      }
    }
    if (!ready) {
      return;
    }
    // The claim is made after the search loop has ended, because it may change the list that loop
    // walks over.
    goals.TryClaimGoal(*ready, ClaimAtOnce);
  }
}

}  // namespace game::Simulate
