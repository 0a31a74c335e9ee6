/*
 * Decides whether a game event starts a guide step. Eight triggers compare the value in their own
 * context record with the one set on the trigger, three want an empty context and read the live
 * game state, and one ignores the context. None keeps anything between calls.
 */
#include "game/guide/GuideTriggers.h"

#include "game/guide/GuideGameState.h"
#include "game/player/UserData.h"
#include "game/services/GoalSubItem.h"

namespace game {

namespace {

// The record of type R in the context, or none when it holds another record or none at all.
template <class R>
const R* Record(const GuideTriggerContext& context) {
  // The choice is by type, so a finished build effect for business 5 is never taken for a
  // completed production of business 5. The pointer refers into the context and is valid only as
  // long as it is.
  return std::get_if<R>(&context);
}

bool WithoutContext(const GuideTriggerContext& context) { return std::holds_alternative<std::monostate>(context); }

}  // namespace

bool GuideTriggerBossFightStart::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerBossFightContextData>(context);
  // 0 is an ordinary value to match here, not a mark for unset as -1 is for the business triggers.
  return record != nullptr && record->SeasonIndex == _seasonIndex;
}

bool GuideTriggerBusinessBuildEffectPlayFinished::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerBusinessBuildEffectPlayFinishedContextData>(context);
  // -1 means unset and fires for nothing, not even for a record that carries -1.
  return record != nullptr && _businessId != -1 && record->BusinessId == _businessId;
}

bool GuideTriggerBusinessProductionCompleted::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerBusinessProductionCompletedContextData>(context);
  return record != nullptr && _businessId != -1 && record->BusinessId == _businessId;
}

bool GuideTriggerCollectionCashNum::CanTrigger(const GuideTriggerContext& context) const {
  UserData* user = GuideGameState::Player();
  // The amount itself is enough: with 500 set, cash of 500 fires and 499 does not.
  return WithoutContext(context) && user != nullptr && user->Cash() >= _collectionCashNum;
}

bool GuideTriggerDialogClose::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerDialogClosedContextData>(context);
  // The record carries the id as an int, cast by GuideService.
  return record != nullptr && record->DialogId == _dialogId;
}

bool GuideTriggerEnterEvent::CanTrigger(const GuideTriggerContext& /*context*/) const {
  return GuideGameState::InThemedEventTown();
}

bool GuideTriggerEventUnlocked::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerEventUnlockedContextData>(context);
  return record != nullptr && record->UnlockEventType == _unlockEventType;
}

bool GuideTriggerGoalCompletedDialogClosed::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerGoalCompletedDialogClosedContextData>(context);
  return record != nullptr && record->GoalId == _goalId;
}

bool GuideTriggerGoalReady::CanTrigger(const GuideTriggerContext& context) const {
  if (!WithoutContext(context)) {
    return false;
  }
  const GoalSubItem* goal = GuideGameState::ActiveGoal(_goalId);
  // No goal found for the id means no firing; one that is found must also be claimable.
  return goal != nullptr && goal->CanClaimGoal();
}

bool GuideTriggerNewGoalDiaogClosed::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerNewGoalDialogClosedContextData>(context);
  return record != nullptr && record->GoalId == _goalId;
}

bool GuideTriggerReachedBossGoal::CanTrigger(const GuideTriggerContext& context) const {
  // The context is tested first, so an event with a record never reads the goal state.
  return WithoutContext(context) && GuideGameState::ReachedBossGoal();
}

bool GuideTriggerScreenBuildCompleted::CanTrigger(const GuideTriggerContext& context) const {
  const auto* record = Record<GuideTriggerScreenBuildCompletedContextData>(context);
  return record != nullptr && record->SeasonIndex == _seasonIndex;
}

}  // namespace game
