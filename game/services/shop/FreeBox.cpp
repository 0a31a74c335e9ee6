/*
 * Runs the free box's countdown and works out its reward. The last opening time in the town's
 * store record is what lasts; the timer task is rebuilt from it on construction and armed again by
 * Claim. Availability is read from the task, and both Claim and the task's end send it to the
 * listeners. The reward also depends on the last opening time, so it has to be drawn before Claim
 * stamps a new one.
 */
#include "game/services/shop/FreeBox.h"

#include <algorithm>
#include <cmath>

#include "game/core/RandomSource.h"
#include "game/player/PrefsHelper.h"
#include "game/services/RewardUtils.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

RewardItem* FirstCola(RewardInfo& reward) {
  const auto found = std::find_if(reward.RewardItems.begin(), reward.RewardItems.end(),
                                  [](const RewardItem& item) { return item.IsColaReward(); });
  return found == reward.RewardItems.end() ? nullptr : &*found;
}

// Cola per extra hour of waiting: a draw between 8 and 12, truncated.
int ColaPerWaitingHour() {
  const float draw = static_cast<float>(FreeBox::MinValueInRevenueHours) +
                     static_cast<float>(RandomSource::Shared().NextDouble()) *
                         static_cast<float>(FreeBox::MaxValueInRevenueHours - FreeBox::MinValueInRevenueHours);
  return static_cast<int>(draw);
}

}  // namespace

// Without a task the box reads as available, so none is armed for a box never opened or one whose
// countdown is over. Opened 3 hours ago in the main town, it gets a task due in 1 hour.
FreeBox::FreeBox(const game::BoxConfig& boxConfig) : CommonStoreBox(boxConfig) {
  const DateTime last = StoreData()->FreeBoxLastOpenTime();
  if (last.IsMin()) {
    return;
  }
  const DateTime now = ServiceContext::UtcNow();
  // Exactly the countdown still waits: the task is due at once.
  if ((now - last).TotalHours() <= CountDownHours()) {
    ServiceContext::ArmTask(_storeFreeBoxTimerTask, now, last + MaxTimeSpan(), [this] { OnStoreFreeBoxAvailable(); });
  }
}

// The task's callback captures this box, so it must be cancelled before the box goes.
FreeBox::~FreeBox() { Reset(); }

int FreeBox::CountDownHours() const {
  return ServiceContext::InEventTown() ? EventCountDownHours : PermanentCountDownHours;
}

TimeSpan FreeBox::RemainTimeSpan() const {
  // The minimum span is below zero, which IsStoreFreeBoxAvailable takes as ready.
  return _storeFreeBoxTimerTask ? _storeFreeBoxTimerTask->RemainingTime() : TimeSpan::MinValue();
}

DateTime FreeBox::NextAvailableOpenTime() {
  const DateTime last = StoreData()->FreeBoxLastOpenTime();
  return last.IsMin() ? DateTime::MinValue() : last + MaxTimeSpan();
}

std::shared_ptr<RewardInfo> FreeBox::RewardInfo() {
  std::shared_ptr<game::RewardInfo> reward =
      RewardUtils::GetRewardInfoByAwardIdList(_boxConfig.NormalAward(), LumoBoxType::StoreFree);
  RewardItem* cola = reward ? FirstCola(*reward) : nullptr;
  if (!cola) {
    return reward;
  }
  const DateTime last = StoreData()->FreeBoxLastOpenTime();
  if (!ServiceContext::InEventTown() && !last.IsMin()) {
    const int hours = static_cast<int>((ServiceContext::UtcNow() - last).TotalHours());
    // Whole hours beyond the countdown, capped: with 4 hours of countdown, a wait of 9.5 hours
    // gives 5 and a wait of 30 hours gives 20.
    const int extraHours = std::min(hours - CountDownHours(), MaxRevenueHours - CountDownHours());
    if (extraHours >= 1 && cola->AmountAsInt() >= 1) {
      // One draw serves for all extra hours: 5 hours at a draw of 10 add 50 cola.
      cola->RewardAmount = cola->AmountAsInt() + extraHours * ColaPerWaitingHour();
    }
  }
  cola->RewardAmount = cola->AmountAsInt() + PrefsHelper::Instance().FacebookFriendsCount();
  return reward;
}

std::optional<ChanceOfGettingInfo> FreeBox::ChanceOfGettingInfo() {
  std::optional<game::ChanceOfGettingInfo> info = RewardUtils::GetChanceOfGettingInfoByAwardIdList(_boxConfig.NormalAward());
  if (info && !ServiceContext::InEventTown()) {
    // The longest wait at the highest draw: (24 - 4) * 12 = 240 more cola. The friends' cola is
    // not counted in.
    info->MaxNumOfColas += (MaxRevenueHours - CountDownHours()) * MaxValueInRevenueHours;
  }
  return info;
}

void FreeBox::Claim() {
  const DateTime now = ServiceContext::UtcNow();
  StoreData()->SetFreeBoxLastOpenTime(now);
  ServiceContext::ArmTask(_storeFreeBoxTimerTask, now, now + MaxTimeSpan(), [this] { OnStoreFreeBoxAvailable(); });
  // Sent after the task is armed, because the availability is read from its remaining time.
  OnFreeBoxAvailableStateChanged.Invoke(IsStoreFreeBoxAvailable());
}

void FreeBox::Reset() { ServiceContext::CancelTask(_storeFreeBoxTimerTask); }

void FreeBox::OnStoreFreeBoxAvailable() { OnFreeBoxAvailableStateChanged.Invoke(IsStoreFreeBoxAvailable()); }

}  // namespace game
