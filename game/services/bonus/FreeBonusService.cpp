/*
 * Decides whether the town in play may offer its bonus, and carries the offer through claim or
 * refusal. Each decision runs through the refresh, which checks the unlock and the configuration,
 * then the daily count, then the interval since the last time the bonus was taken or refused.
 * During the interval a single task on the game clock calls the refresh again at the due time.
 * Time and count live in the town's own data, while the service holds just the offer flag and the
 * task.
 */
#include "game/services/bonus/FreeBonusService.h"

#include <ctime>

#include "game/online/backend/LumoConfigCache.h"
#include "game/services/EventBus.h"
#include "game/services/RewardUtils.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

constexpr int ColaId = 3;

// Whole seconds are enough for a date, so the milliseconds are dropped by the division.
// localtime_r fills the caller's struct and applies the device's time zone.
std::tm LocalDate(DateTime time) {
  const std::time_t seconds = static_cast<std::time_t>(time.ToUnixMilliseconds() / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

FreeBonusService::~FreeBonusService() { ServiceContext::CancelTask(_freeBonusCooldownTimer); }

void FreeBonusService::Initialize() {
  if (UserData* user = ServiceContext::Player()) {
    user->OnContentChanged.Add([] { FreeBonusService::Instance().OnContentChanged(); });
    user->OnAscensionFinished.Add([] { FreeBonusService::Instance().OnContentChanged(); });
  }
  EventBus::Instance().OnNewEventUnlocked.Add(
      [](EventType type) { FreeBonusService::Instance().HandleNewEventUnlocked(type); });
  RefreshFreeBonusStatus();
}

void FreeBonusService::HandleNewEventUnlocked(EventType type) {
  if (type == EventType::FREE_BONUS_UNLOCKED) {
    RefreshFreeBonusStatus();
  }
}

const FreeBonusConfig* FreeBonusService::CurrentConfig() {
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  return remote.bonus_config ? remote.bonus_config->free_bonus(ServiceContext::InEventTown()) : nullptr;
}

// The day of the year alone would match the same date a year later, so the year is compared too.
// 23:59 and 00:01 are two minutes apart and still count as different days.
bool FreeBonusService::IsAnotherDay(DateTime last, DateTime now) {
  const std::tm a = LocalDate(last);
  const std::tm b = LocalDate(now);
  return a.tm_year != b.tm_year || a.tm_yday != b.tm_yday;
}

// [Refresh]

void FreeBonusService::RefreshFreeBonusStatus() {
  UserData* user = ServiceContext::Player();
  const FreeBonusConfig* config = CurrentConfig();
  if (!user || !user->FeatureSwitcher()->IsFreeBonusUnlocked() || !config || !config->enable) {
    Withdraw();
    return;
  }
  const auto data = user->CurrentUserVariedData()->FreeBonusData();
  const DateTime now = ServiceContext::UtcNow();
  const DateTime last = data->LastObtainTime();
  // The reset has to come before the limit check, or a town that used up yesterday's bonuses would
  // stay withdrawn today.
  if (last.IsMin() || IsAnotherDay(last, now)) {
    data->SetObtainTimesOfDay(0);
  }
  if (data->ObtainTimesOfDay() >= config->max_reward_times_per_day) {
    // Back at the first refresh on a later day.
    Withdraw();
    return;
  }
  // With an interval of 600 seconds and 200 passed, the offer is off and the task is due in 400. A
  // town that never had a bonus skips the wait.
  if (!last.IsMin() && (now - last).TotalSeconds() < static_cast<double>(config->interval_time_in_seconds)) {
    DisableFreeBonus();
    ScheduleFreeBonusRefreshTimer();
    return;
  }
  ServiceContext::CancelTask(_freeBonusCooldownTimer);
  EnableFreeBonus();
}

// Announces a change just when an offer was really out, so repeated refreshes of a locked or
// used-up town stay silent.
void FreeBonusService::Withdraw() {
  ServiceContext::CancelTask(_freeBonusCooldownTimer);
  if (_isFreeBonusAvailable) {
    DisableFreeBonus();
  }
}

void FreeBonusService::ScheduleFreeBonusRefreshTimer() {
  const auto town = ServiceContext::CurrentTown();
  const FreeBonusConfig* config = CurrentConfig();
  if (!town || !config) {
    return;
  }
  // Counted from the stored time and not from now, so refreshing again during the wait does not
  // push the due time back. Callers must store a new time before they schedule.
  const DateTime due =
      town->FreeBonusData()->LastObtainTime() + TimeSpan::FromSeconds(static_cast<double>(config->interval_time_in_seconds));
  ServiceContext::ArmTask(_freeBonusCooldownTimer, ServiceContext::UtcNow(), due,
                          [] { FreeBonusService::Instance().RefreshFreeBonusStatus(); });
}

void FreeBonusService::EnableFreeBonus() {
  _isFreeBonusAvailable = true;
  OnFreeBonusStateUpdate.Invoke(true);
}

void FreeBonusService::DisableFreeBonus() {
  _isFreeBonusAvailable = false;
  OnFreeBonusStateUpdate.Invoke(false);
}

// [Offer, claim and refusal]

bool FreeBonusService::TryClaimFreeBonus(const RewardConfirmedAction& confirm) {
  if (!_isFreeBonusAvailable) {
    return false;
  }
  const FreeBonusConfig* config = CurrentConfig();
  const auto town = ServiceContext::CurrentTown();
  if (!confirm || !config || !town) {
    return true;
  }
  auto reward = std::make_shared<RewardInfo>();
  RewardItem cola;
  cola.PropType = PropType::Currency;
  cola.RewardId = ColaId;
  cola.RewardAmount = std::int32_t{config->reward_cola_amount};
  reward->RewardItems.push_back(cola);
  reward->LumoBoxType = LumoBoxType::None;
  // Fetched before the confirmation, so the claim writes to the record of the town that made the
  // offer.
  const auto data = town->FreeBonusData();
  // Nothing is credited or counted until the view runs the claim action; until then the bonus
  // stays on offer.
  confirm(reward, RewardUtils::ClaimOnce([reward, data] {
            RewardUtils::ClaimReward(reward);
            data->SetLastObtainTime(ServiceContext::UtcNow());
            data->SetObtainTimesOfDay(data->ObtainTimesOfDay() + 1);
            FreeBonusService& service = FreeBonusService::Instance();
            service.DisableFreeBonus();
            // Armed after the day's last bonus too; the refresh it starts then meets the limit and
            // withdraws.
            service.ScheduleFreeBonusRefreshTimer();
          }));
  return true;
}

// Refusing restarts the interval but leaves the daily count alone, so it uses up none of the day's
// bonuses.
void FreeBonusService::LoseCurrentFreeBonus() {
  const auto town = ServiceContext::CurrentTown();
  if (!_isFreeBonusAvailable || !town) {
    return;
  }
  town->FreeBonusData()->SetLastObtainTime(ServiceContext::UtcNow());
  DisableFreeBonus();
  ScheduleFreeBonusRefreshTimer();
}

}  // namespace game
