/*
 * Keeps three things in step for the town in play: its stored end time, the end task on the game
 * clock and the factor held in memory. An end in the future means factor 2.0 and an armed task;
 * otherwise the factor is 1.0. A refresh works all this out from the stored end, adding hours
 * moves that end, and the task clears it when it runs out.
 */
#include "game/services/bonus/DoubleCashService.h"

#include <algorithm>

#include "game/economy/EconomyContext.h"
#include "game/services/ServiceContext.h"

namespace game {

DoubleCashService::~DoubleCashService() { ServiceContext::CancelTask(_doubleCashTimerTask); }

void DoubleCashService::Initialize() {
  // Set as a call rather than a number, so a later enable or disable shows at the next read.
  EconomyContext::Current().currentDoubleCashProfit = [] {
    return DoubleCashService::Instance().CurrentDoubleCashProfit();
  };
  RefreshDoubleCashStatus();
  if (UserData* user = ServiceContext::Player()) {
    user->OnContentChanged.Add([] { DoubleCashService::Instance().HandleOnContentChanged(); });
  }
}

void DoubleCashService::RefreshDoubleCashStatus() {
  const auto town = ServiceContext::CurrentTown();
  const DateTime end = town ? town->DoubleCashEndTime() : DateTime::MinValue();
  // The minimum time stands for no end; without a player or town the bonus is simply off.
  if (!end.IsMin() && end > ServiceContext::UtcNow()) {
    ArmEndTask(end);
    EnableDoubleCashBonus();
    return;
  }
  // A past end stays stored as it is.
  ServiceContext::CancelTask(_doubleCashTimerTask);
  DisableDoubleCashBonus();
}

void DoubleCashService::AddDoubleCashHours(int hours) {
  const auto town = ServiceContext::CurrentTown();
  if (!town) {
    return;
  }
  const DateTime now = ServiceContext::UtcNow();
  const DateTime end = town->DoubleCashEndTime();
  TimeSpan span;
  if (end.IsMin() || end <= now) {
    span = TimeSpan::FromHours(std::min(hours, MaxDoubleCashHours));
  } else {
    // With 9 hours left, adding 4 gives 13, which is cut to 12; with 8 left the sum is exactly 12
    // and stays.
    const TimeSpan left = end - now;
    // The cap is on the time left after the addition; exactly 12 hours is allowed.
    span = left.TotalHours() + hours > MaxDoubleCashHours ? TimeSpan::FromHours(MaxDoubleCashHours)
                                                           : left + TimeSpan::FromHours(hours);
  }
  town->SetDoubleCashEndTime(now + span);
  EnableDoubleCashBonus();
  ArmEndTask(now + span);
}

void DoubleCashService::ArmEndTask(DateTime end) {
  ServiceContext::ArmTask(_doubleCashTimerTask, ServiceContext::UtcNow(), end,
                          [] { DoubleCashService::Instance().OnDoubleCashEnd(); });
}

void DoubleCashService::OnDoubleCashEnd() {
  if (const auto town = ServiceContext::CurrentTown()) {
    // Clears the town in play, which is the one the task was armed for, because a town switch
    // refreshes and re-arms or cancels the task.
    town->SetDoubleCashEndTime(DateTime::MinValue());
  }
  DisableDoubleCashBonus();
}

void DoubleCashService::EnableDoubleCashBonus() {
  _enableCashBonus = true;
  _currentDoubleCashProfit = MaxDoubleCashProfit;
  OnDoubleCashStateUpdate.Invoke(true);
}

void DoubleCashService::DisableDoubleCashBonus() {
  _enableCashBonus = false;
  _currentDoubleCashProfit = 1.0;
  OnDoubleCashStateUpdate.Invoke(false);
}

TimeSpan DoubleCashService::RemainTimeSpan() const {
  return _doubleCashTimerTask ? _doubleCashTimerTask->RemainingTime() : TimeSpan::MinValue();
}

}  // namespace game
