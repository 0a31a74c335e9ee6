/*
 * Follows the cash obtained in the event through a list of rising thresholds and announces each
 * one passed, with its reward. Progress and the reached count live in the user's data, thresholds
 * come from DataManager and rewards from EventService. The count doubles as the index of the next
 * threshold and of its reward, so both lists must keep the same order.
 */
#include "game/services/CashCollectionMode.h"

#include "game/core/DataManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/event/EventService.h"

namespace game {

namespace {

const std::vector<CashRequirementInfo>& Thresholds() { return DataManager::Instance().CashRequirementInfos(); }

}  // namespace

// Counts the thresholds met from the start of the list up to the first unmet one: with 100, 500
// and 1000 and a history of 600, the count becomes 2. No event is raised for these.
CashCollectionMode::CashCollectionMode() {
  int reached = 0;
  for (const CashRequirementInfo& threshold : Thresholds()) {
    if (CurrentProgress() < threshold.NumOfCashRequirement()) {
      break;
    }
    ++reached;
  }
  SetReachedCashRequirementBreakpointCount(reached);
}

void CashCollectionMode::OnObtainedCash(double) {
  // The amount argument is not used, as progress is read from the saved history. One call passes
  // at most one threshold.
  const int count = ReachedCashRequirementBreakpointCount();
  // The count test is needed because MaxProgress stays at the last threshold once all are reached;
  // progress alone would pass that one again on each call.
  if (count >= TotalCashRequirementBreakpointCount() || CurrentProgress() < MaxProgress()) {
    return;
  }
  // Looked up with the count before it is raised, since the threshold just passed has that index.
  // A missing reward still counts the threshold and raises the event with none.
  const std::optional<RewardItem> reward = BreakpointRewardItem(count);
  SetReachedCashRequirementBreakpointCount(count + 1);
  OnCashRequirementBreakpointReached.Invoke(reward);
}

const std::optional<std::vector<RewardItem>>& CashCollectionMode::TotalBreakpointRewardItems() const {
  return EventService::Instance().EventBreakpointRewardItems();
}

std::optional<RewardItem> CashCollectionMode::BreakpointRewardItem(int index) const {
  const auto& rewards = TotalBreakpointRewardItems();
  if (!rewards || index < 0 || index >= static_cast<int>(rewards->size())) {
    return std::nullopt;
  }
  return (*rewards)[static_cast<std::size_t>(index)];
}

double CashCollectionMode::CurrentProgress() const {
  UserData* user = EconomyContext::Current().userData;
  return user ? user->CurrentUserVariedData()->HistoryObtainedCash() : 0.0;
}

int CashCollectionMode::ReachedCashRequirementBreakpointCount() const {
  UserData* user = EconomyContext::Current().userData;
  return user ? user->LastTimeLimitedEventData()->ReachedCashRequirementBreakpointCount() : 0;
}

void CashCollectionMode::SetReachedCashRequirementBreakpointCount(int count) {
  if (UserData* user = EconomyContext::Current().userData) {
    user->LastTimeLimitedEventData()->SetReachedCashRequirementBreakpointCount(count);
  }
}

int CashCollectionMode::TotalCashRequirementBreakpointCount() const { return static_cast<int>(Thresholds().size()); }

const CashRequirementInfo* CashCollectionMode::CurCashRequirementInfo() const {
  const auto& thresholds = Thresholds();
  if (thresholds.empty()) {
    return nullptr;
  }
  // With three thresholds and a count of 3, the index is held at 2, the last one.
  const auto index = std::min<std::size_t>(static_cast<std::size_t>(ReachedCashRequirementBreakpointCount()),
                                           thresholds.size() - 1);
  return &thresholds[index];
}

double CashCollectionMode::MaxProgress() const {
  const CashRequirementInfo* info = CurCashRequirementInfo();
  return info ? info->NumOfCashRequirement() : 0.0;
}

}  // namespace game
