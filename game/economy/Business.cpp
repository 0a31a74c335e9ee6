/*
 * Runs one map business from its purchase to its collected cash. The start time, customer count
 * and flags live in the shared BusinessData record, while timers, breakpoint pointers and the
 * unpaid batch live in this object and are set up from the record. A cycle goes from
 * StartProduction through ArmProductionTimer to HandleProductionComplete; automated cash then
 * passes through CollectProduction, at once or by way of the batch timer, and manual cash waits
 * for a collect. Calls to user data, hooks and events can reset the business midway, so operations
 * test _wasReset after them before touching anything else.
 */
#include "game/economy/Business.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/GalleryBusiness.h"
#include "game/economy/IEconomyConfig.h"
#include "game/player/UserData.h"

namespace game {
namespace {

using Currency = UserData::Currency;

constexpr TimeSpan BatchInterval = TimeSpan::FromSeconds(Business::MinCollectionIntervalTime);

bool CanAffordCash(double amount) {
  UserData* user = EconomyContext::Current().userData;
  return user && user->CanAfford(Currency::Cash, amount);
}

}  // namespace

// [Set-up]

Business::Business(const game::BusinessConfig& config, std::shared_ptr<BusinessData> data)
    : _businessConfig(config), _businessData(std::move(data)) {
  // The gallery entry, the season entry and the town may each be null, so later code tests them
  // before use.
  const EconomyContext& context = EconomyContext::Current();
  _galleryBusiness = BusinessService::Instance().FindBusinessInGalleryById(config.Id());
  _activeBusinessConfig = context.config ? context.config->FindActiveBusinessById(config.Id()) : nullptr;
  if (context.userData) {
    _town = context.userData->CurrentUserVariedData();
  }
  // A record that is already built gets its breakpoint state here; a new business gets it in
  // Build.
  if (IsBuilt()) {
    InitBreakpoints();
  }
}

Business::~Business() {
  // Timer callbacks hold this object; none may outlive it.
  RemoveTask(_productionTimeTask);
  RemoveTask(_minIntervalCollectionTask);
}

// Applies the bonus of the breakpoints already reached and stops at the first one that is not,
// which relies on levels in ascending order. With levels 10, 25 and 50 and 30 customers, 10 and 25
// are applied, 50 becomes current and 25 last. The pointers lead into the season entry's vector,
// so they are valid only as long as that entry is.
void Business::InitBreakpoints() {
  if (!_activeBusinessConfig) {
    return;
  }
  const std::vector<Breakpoint>& breakpoints = _activeBusinessConfig->breakpoints();
  for (std::size_t i = 0; i < breakpoints.size(); ++i) {
    if (breakpoints[i].level <= CustomerCount()) {
      UpdateBreakpointBonus(breakpoints[i]);
      continue;
    }
    _currentBreakpoint = &breakpoints[i];
    _lastBreakpoint = i > 0 ? &breakpoints[i - 1] : nullptr;
    break;
  }
}

// Keeps one perk per bonus type by multiplying amounts: a 2 followed by a 3 of the same type is
// held as a single 6.
void Business::UpdateBreakpointBonus(const Breakpoint& breakpoint) {
  const UpgradePerk& perk = breakpoint.Upgrade();
  const auto same = std::find_if(_breakPointBonuses.begin(), _breakPointBonuses.end(), [&](const UpgradePerk& p) {
    return p.UpgradeBonusType() == perk.UpgradeBonusType();
  });
  if (same == _breakPointBonuses.end()) {
    _breakPointBonuses.push_back(perk);
  } else {
    same->SetUpgradeBonusAmount(same->UpgradeBonusAmount() * perk.UpgradeBonusAmount());
  }
  if (_galleryBusiness) {
    // The gallery gets this breakpoint's own perk, not the merged one, which would count earlier
    // breakpoints again.
    _galleryBusiness->ProfitBonus(BonusSource::FromMilestone, perk);
  }
}

// [Properties]

double Business::ProductionDuration() const {
  return _galleryBusiness ? _galleryBusiness->Duration() : _businessConfig.Duration();
}

double Business::ProductionRevenue() const {
  return _galleryBusiness ? _galleryBusiness->ProductionRevenue() : _businessConfig.BaseProfit();
}

TimeSpan Business::CycleSpan() const {
  const double seconds = ProductionDuration();
  // Written as a negation so that NaN is refused too. Callers take a zero span as "does not
  // produce" and return before dividing by it.
  if (!(seconds > 0) || seconds > 1e9) {
    engine::Log::Error(engine::Format("[Business] business {0} has no usable cycle length ({1} s); it does not produce",
                                      BusinessID(), seconds));
    return TimeSpan::Zero();
  }
  // A duration shorter than one tick is raised to one tick, as zero would read as unusable.
  return TimeSpan::FromTicks(std::max<std::int64_t>(1, TimeSpan::FromSeconds(seconds).ticks));
}

double Business::PerSecondRevenue() {
  return hasAutoCollect() ? ProductionRevenue() / ProductionDuration() : 0.0;
}

bool Business::IsProducing() const {
  return _productionTimeTask && _productionTimeTask->RemainingTime() > TimeSpan::Zero();
}

float Business::ProductingPercent() {
  if (IsProducing()) {
    return _productionTimeTask->ProgressPercent();
  }
  return IsCashWaiting() ? 1.0f : 0.0f;
}

int Business::CurrentBreakpointLevel() const {
  return _currentBreakpoint ? _currentBreakpoint->level : std::numeric_limits<std::int32_t>::max();
}

int Business::LastBreakpointLevel() const { return _lastBreakpoint ? _lastBreakpoint->level : 0; }

int Business::ReachedBreakpointCount() const {
  if (!_activeBusinessConfig) {
    return 0;
  }
  const std::vector<Breakpoint>& breakpoints = _activeBusinessConfig->breakpoints();
  // The distance from the start of the vector is the index, which equals the number passed: a
  // current breakpoint at index 2 has two before it.
  return _currentBreakpoint ? static_cast<int>(_currentBreakpoint - breakpoints.data())
                            : static_cast<int>(breakpoints.size());
}

double Business::GetNextUpgradeCostAtLevel(int level, int offset) const {
  return _businessConfig.GetNextUpgradeCostAtLevel(level, offset);
}

// [Build and customers]

bool Business::CanPurchase() { return CanAffordCash(BuildCost()); }

bool Business::Build() {
  UserData* user = EconomyContext::Current().userData;
  if (!user || !CanPurchase()) {
    return false;
  }
  const auto alive = KeepAlive();
  if (_galleryBusiness && !_galleryBusiness->IsUnlocked()) {
    user->UnlockUpgradeable(UpgradeableType::Business, BusinessID());
    // Nothing has been paid yet at this point, so a reset during the unlock makes the build fail.
    if (_wasReset) {
      return false;
    }
  }
  // Stored before the cash is spent, so whatever the spending sets off finds a built business with
  // one customer.
  _businessData->SetIsBuilt(true);
  _businessData->SetCustomerCount(1);
  user->SpendCurrency(Currency::Cash, BuildCost());
  // The purchase has gone through by now, so a reset only skips the remaining steps and the result
  // stays true.
  if (_wasReset) {
    return true;
  }
  OnBusinessBuilt.Invoke(*this);
  if (_wasReset) {
    return true;
  }
  InitBreakpoints();
  StartProduction();
  return true;
}

void Business::AddCustomers(int quantity, double cost) {
  UserData* user = EconomyContext::Current().userData;
  if (!user || quantity <= 0 || !CanAffordCash(cost)) {
    return;
  }
  const auto alive = KeepAlive();
  // Added in 64 bits and then capped: 2147483600 customers plus 100 would overflow 32 bits and is
  // stored as 2147483647.
  const std::int64_t count = std::int64_t{CustomerCount()} + quantity;
  _businessData->SetCustomerCount(static_cast<std::int32_t>(
      std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max())));
  user->SpendCurrency(Currency::Cash, cost);
  if (_wasReset) {
    return;
  }
  // At most one breakpoint per purchase; the buy modes stop on it.
  if (_currentBreakpoint && CustomerCount() >= _currentBreakpoint->level) {
    PassCurrentBreakpoint();
  }
  if (_wasReset) {
    return;
  }
  OnCustomersAdded.Invoke(*this);
  if (_wasReset) {
    return;
  }
  // A passed breakpoint or a handler may have changed the cycle length, so the running cycle is
  // checked last.
  RetimeWhenDurationChanged();
}

// Needs a current breakpoint. The order is the milestone hook, the bonus, the reward, the pointers
// and then the event, so handlers of the event already see the next breakpoint as current.
void Business::PassCurrentBreakpoint() {
  const EconomyContext& context = EconomyContext::Current();
  const Breakpoint& passed = *_currentBreakpoint;
  if (context.onMilestoneFinished) {
    context.onMilestoneFinished(*this);
    // A season move may have replaced the season entry that holds the breakpoint.
    if (_wasReset) {
      return;
    }
  }
  UpdateBreakpointBonus(passed);
  std::shared_ptr<RewardInfo> reward =
      context.getRewardInfoByAwardIdList ? context.getRewardInfoByAwardIdList(passed.RewardIds()) : nullptr;
  // Without a reward or a claim hook the breakpoint still counts as passed, and the event fires
  // with whatever reward was found, possibly null.
  if (reward && context.claimReward) {
    context.claimReward(reward);
    // Leaves before the season entry is read again, since a reset may mean that it was replaced.
    if (_wasReset) {
      return;
    }
  }
  const std::vector<Breakpoint>& breakpoints = _activeBusinessConfig->breakpoints();
  // The index comes from the address: passing index 1 of three makes index 2 current, and passing
  // index 2 leaves none.
  const std::size_t next = static_cast<std::size_t>(&passed - breakpoints.data()) + 1;
  _lastBreakpoint = &passed;
  _currentBreakpoint = next < breakpoints.size() ? &breakpoints[next] : nullptr;
  OnBreakpointReached.Invoke(passed, reward);
}

// [Production]

void Business::StartProduction() {
  // Waiting cash blocks a new cycle, so a manual business earns one cycle per collect.
  if (_wasReset || !IsBuilt() || IsCashWaiting()) {
    return;
  }
  const TimeSpan span = CycleSpan();
  if (span.ticks == 0) {
    return;
  }
  const DateTime now = EconomyContext::Current().UtcNow();
  DateTime start = ProductionStartingTime();
  // The minimum date marks a business with no cycle under way, which starts from now.
  if (start.IsMin()) {
    start = now;
  } else if (hasAutoCollect()) {
    // Whole cycles since the saved start are skipped here; the offline resume pays them.
    const std::int64_t cycles = (now - start).ticks / span.ticks;
    // With a 10 s cycle saved 34 s ago, three cycles are skipped and the start moves 30 s, leaving
    // 4 s of progress. A manual business keeps its saved start, so a cycle that ended in the
    // meantime is armed with an end already past.
    if (cycles > 0) {
      start += TimeSpan::FromTicks(cycles * span.ticks);
    }
  }
  _businessData->SetProductionStartingTime(start);
  ArmProductionTimer(start, span);
}

void Business::ArmProductionTimer(DateTime start, TimeSpan span) {
  TimerService* timer = EconomyContext::Current().timer.Get();
  if (!timer) {
    return;
  }
  auto callback = [this] { HandleProductionComplete(); };
  // An existing task is changed in place, so the business never has two production timers. Only an
  // automated one repeats.
  if (_productionTimeTask) {
    timer->ChangeTimerTask(_productionTimeTask, start, start + span, callback, hasAutoCollect());
  } else {
    _productionTimeTask = timer->AddTimerTask(start, start + span, callback, hasAutoCollect());
  }
}

void Business::HandleProductionComplete() {
  const auto alive = KeepAlive();
  // Set before the event, so its handlers can already see whether the cash waits for a collect.
  _businessData->SetIsCashWaiting(!hasAutoCollect());
  OnProductionCompleted.Invoke(*this);
  if (_wasReset) {
    return;
  }
  if (!hasAutoCollect()) {
    // Clears the start, so that the next StartProduction begins a fresh cycle instead of resuming
    // the finished one.
    _businessData->SetProductionStartingTime(DateTime::MinValue());
    return;
  }
  // Read before the start is moved on, because the batch counts the ended cycles from here.
  const DateTime completedStart = ProductionStartingTime();
  if (_productionTimeTask && _productionTimeTask->IsRepetitive()) {
    // The clock has already moved the task one period on.
    _businessData->SetProductionStartingTime(_productionTimeTask->ScheduledTime() -
                                             _productionTimeTask->InitialRemainingTime());
  } else {
    // A timer armed before the automation was unlocked does not repeat. StartProduction moves the
    // saved start past the ended cycle and arms a repeating one.
    StartProduction();
  }
  // A 2 s cycle pays directly; one of exactly 0.5 s still goes to the batch.
  const bool directly = ProductionDuration() > MinCollectionIntervalTime;
  if (!directly) {
    BatchCyclesEndedSince(completedStart);
  }
  CollectProduction(directly);
}

void Business::BatchCyclesEndedSince(DateTime completedStart) {
  const TimeSpan span = CycleSpan();
  if (span.ticks == 0 || completedStart.IsMin()) {
    return;
  }
  // With a 10 ms cycle seen 35 ms after its start, three cycles have ended: the start moves 30 ms,
  // two cycles are added below and the caller's collect adds the third.
  const std::int64_t ended = (EconomyContext::Current().UtcNow() - completedStart).ticks / span.ticks;
  if (ended <= 1) {
    return;
  }
  const DateTime next = completedStart + TimeSpan::FromTicks(ended * span.ticks);
  // No new arming is needed when the clock already put the start there.
  if (next != ProductionStartingTime()) {
    _businessData->SetProductionStartingTime(next);
    ArmProductionTimer(next, span);
  }
  // The cycle that fired is collected as usual.
  _cachedOnCollectedAmount += ProductionRevenue() * static_cast<double>(ended - 1);
}

void Business::CollectProduction(bool directly) {
  const auto alive = KeepAlive();
  UserData* user = EconomyContext::Current().userData;
  if (directly) {
    RemoveTask(_minIntervalCollectionTask);
    if (user) {
      user->AddCurrency(Currency::Cash, ProductionRevenue());
    }
    if (_wasReset) {
      return;
    }
    MarkCollected();
    if (_wasReset) {
      return;
    }
  } else {
    _cachedOnCollectedAmount += ProductionRevenue();
    TimerService* timer = EconomyContext::Current().timer.Get();
    // The first batched cycle creates the repeating timer and later ones only add to the amount.
    // Five cycles of 0.1 s worth 10 each are paid as one sum of 50.
    if (!_minIntervalCollectionTask && timer) {
      const DateTime now = timer->UtcNow();
      _minIntervalCollectionTask =
          timer->AddTimerTask(now, now + BatchInterval, [this] { OnMinIntervalCollectionTaskComplete(); }, true);
    }
  }
  // Must follow MarkCollected, which clears the waiting flag; StartProduction would refuse to run
  // before that.
  if (!hasAutoCollect()) {
    StartProduction();
  }
}

void Business::OnMinIntervalCollectionTaskComplete() {
  const auto alive = KeepAlive();
  // Emptied first: a reset while the batch is being paid must not pay it again.
  const double batch = _cachedOnCollectedAmount;
  _cachedOnCollectedAmount = 0;
  if (UserData* user = EconomyContext::Current().userData) {
    user->AddCurrency(Currency::Cash, batch);
  }
  if (!_wasReset) {
    MarkCollected();
  }
}

void Business::MarkCollected() {
  const auto alive = KeepAlive();
  if (const auto& hook = EconomyContext::Current().onBusinessCollection) {
    hook(*this);
  }
  // The record keeps the collection even when the hook moved the season or the town.
  _businessData->SetIsCashWaiting(false);
  // Counts payments, not cycles: a batch of five cycles adds one.
  _businessData->SetNumOfCollect(_businessData->NumOfCollect() + 1);
  if (!_wasReset) {
    OnCollected.Invoke(*this);
  }
}

void Business::OnProductionDurationChanged() { RetimeWhenDurationChanged(); }

void Business::RetimeWhenDurationChanged() {
  if (!IsProducing()) {
    return;
  }
  const TimeSpan span = CycleSpan();
  // A timer whose period already matches is left alone, so calling this after every purchase costs
  // little.
  if (span.ticks == 0 || _productionTimeTask->InitialRemainingTime() == span) {
    return;
  }
  // The start is kept, so elapsed time counts in full: 4 s into a 10 s cycle that is cut to 5 s
  // leaves 1 s.
  ArmProductionTimer(ProductionStartingTime(), span);
}

// [Automation]

game::AutoCollectInfo Business::GetAutoCollectInfo() const {
  return _activeBusinessConfig ? _activeBusinessConfig->AutoCollectInfo() : game::AutoCollectInfo{};
}

bool Business::CanUnlockAutoCollect() {
  const game::AutoCollectInfo info = GetAutoCollectInfo();
  if (!info.IsSupportAutoCollect() || !CanAffordCash(info.AutoCollectCost())) {
    return false;
  }
  Character* character = CharacterService::Instance().FindCharacterById(info.AutoCollectCharacterId());
  if (!character || !character->IsUnlocked()) {
    return false;
  }
  return character->GetCurrentLevel() >= info.RequiredCharacterLevel();
}

void Business::UnlockAutoCollect() {
  if (!CanUnlockAutoCollect()) {
    return;
  }
  const auto alive = KeepAlive();
  // User data needs no test here, as CanUnlockAutoCollect is false without it.
  EconomyContext::Current().userData->SpendCurrency(Currency::Cash, GetAutoCollectInfo().AutoCollectCost());
  // Stored before the reset test, so automation that was paid for stays in the record even when
  // the rest is skipped.
  _businessData->SetHasAutoCollect(true);
  if (_wasReset) {
    return;
  }
  // A running manual cycle is left to finish, and its completion switches to a repeating timer.
  if (!IsProducing()) {
    // Only cash that waits is paid; an idle business has none.
    if (IsCashWaiting()) {
      CollectProduction(true);
      if (_wasReset) {
        return;
      }
    }
    StartProduction();
  }
  OnAutoCollectUnlocked.Invoke(*this);
}

// [Offline and time skip]

std::optional<MissedRevenueInfo> Business::GetMissedRevenueInfo(DateTime endTime) {
  // Only computes and pays nothing; AwayResumeBusiness moves the start by the same cycles. An idle
  // business, an unusable length or less than one whole cycle gives no result.
  const DateTime start = ProductionStartingTime();
  const TimeSpan span = start.IsMin() ? TimeSpan::Zero() : CycleSpan();
  if (span.ticks == 0 || endTime < start + span) {
    return std::nullopt;
  }
  // The record counts in 32 bits: the cycles past that are left to the running timer, and only
  // the cycles that the start moves past are priced, the double-cash ones first as they ran first.
  const std::int64_t total =
      std::min<std::int64_t>((endTime - start).ticks / span.ticks, std::numeric_limits<std::int32_t>::max());
  std::int64_t with = 0;
  const DateTime doubleCashEnd = _town ? _town->DoubleCashEndTime() : DateTime::MinValue();
  if (!doubleCashEnd.IsMin()) {
    const TimeSpan overlap = std::min(endTime, doubleCashEnd) - start;
    // Only whole cycles inside the bonus time count as doubled. With 10 s cycles, 95 s away and 34
    // s of double cash, the total is 9, of which 3 are doubled and 6 are not.
    with = overlap.ticks > 0 ? std::min(overlap.ticks / span.ticks, total) : 0;
  }
  MissedRevenueInfo info;
  info.cyclesWithBonus = static_cast<std::int32_t>(with);
  info.cyclesWithountBonus = static_cast<std::int32_t>(total - with);
  // The double-cash factor of this moment is divided out, so that it does not price cycles it did
  // not cover. At a revenue of 100 and a factor of 2 the base is 50: 3 doubled cycles give 300 and
  // 6 plain ones 300.
  const double base = ProductionRevenue() / EconomyContext::Current().CurrentDoubleCashProfit();
  info.withBonusRevenue = base * 2.0 * static_cast<double>(with);
  info.withoutBonusRevenue = base * static_cast<double>(total - with);
  return info;
}

void Business::AwayResumeBusiness(const MissedRevenueInfo& info) {
  const TimeSpan span = CycleSpan();
  if (span.ticks == 0) {
    return;
  }
  // Summed in 64 bits, since both counts are 32-bit. Nine cycles of 10 s move the start by 90 s,
  // so after 95 s away the running cycle is 5 s in.
  const std::int64_t cycles = std::int64_t{info.cyclesWithBonus} + info.cyclesWithountBonus;
  const DateTime start = ProductionStartingTime() + TimeSpan::FromTicks(span.ticks * cycles);
  _businessData->SetProductionStartingTime(start);
  RemoveTask(_productionTimeTask);
  if (TimerService* timer = EconomyContext::Current().timer.Get()) {
    _productionTimeTask = timer->AddTimerTask(start, start + span, [this] { HandleProductionComplete(); }, true);
  }
}

// Pays nothing: it only shifts the start and the timer.
void Business::SkipTime(float hours) {
  const TimeSpan span = CycleSpan();
  if (span.ticks == 0) {
    return;
  }
  const TimeSpan skipped = TimeSpan::FromHours(hours);
  DateTime start = ProductionStartingTime();
  if (hasAutoCollect()) {
    const DateTime now = EconomyContext::Current().UtcNow();
    // A 7 s cycle that is 4 s in and skips one hour has 3604 s elapsed; the remainder is 6 s, so
    // the start becomes 6 s ago. The second remainder keeps the progress from going negative when
    // the start lies ahead of the skipped time.
    const std::int64_t elapsed = (now + skipped - start).ticks;
    // The running cycle shows the progress it would have after the skipped hours.
    const std::int64_t progress = ((elapsed % span.ticks) + span.ticks) % span.ticks;
    start = now - TimeSpan::FromTicks(progress);
    _businessData->SetProductionStartingTime(start);
  } else if (IsBuilt() && !start.IsMin()) {
    // A manual cycle moves back by the whole skip and may become due, but it still completes only
    // once. An idle business has the minimum date as its start, which must not be shifted.
    start = start - skipped;
    _businessData->SetProductionStartingTime(start);
  }
  if (_productionTimeTask) {
    ArmProductionTimer(start, span);
  }
}

// [Reset]

void Business::RemoveTask(std::shared_ptr<TimerTask>& task) {
  // The pointer is cleared even when there is no timer service, so IsProducing does not go on
  // reading a dropped task.
  if (task) {
    if (TimerService* timer = EconomyContext::Current().timer.Get()) {
      timer->RemoveTimerTask(task);
    }
    task.reset();
  }
}

void Business::PayToOwnTown(double amount) {
  UserData* user = EconomyContext::Current().userData;
  if (!user || !_town || amount == 0) {
    return;
  }
  // After a season move the record is gone with the season's cash: the batch goes with them.
  const auto records = _town->ActiveBusinessesData();
  // Compares the shared record itself, not the business id, so a new record for the same business
  // in another season does not match.
  if (std::find(records->begin(), records->end(), _businessData) == records->end()) {
    return;
  }
  if (user->CurrentUserVariedData() == _town) {
    user->AddCurrency(Currency::Cash, amount);
    return;
  }
  // The town was switched away from: its record takes the cash without the shown town's events.
  _town->SetCash(_town->Cash() + amount);
  // This path does not go through AddCurrency, so the event town's history total is raised here
  // along with its cash.
  if (_town == user->EventUserData()) {
    _town->SetHistoryObtainedCash(_town->HistoryObtainedCash() + amount);
  }
}

void Business::Reset() {
  // Set first, so that an operation already under way stops at its next test and StartProduction
  // arms nothing more.
  _wasReset = true;
  RemoveTask(_productionTimeTask);
  RemoveTask(_minIntervalCollectionTask);
  const double unpaid = _cachedOnCollectedAmount;
  // Emptied before the payment, so a second reset set off by it finds nothing left to pay.
  _cachedOnCollectedAmount = 0;
  PayToOwnTown(unpaid);
}

// Leaves the saved start, the batch timer and the reset flag as they are, so StartProduction can
// take the cycle up again.
void Business::CancelProduction() { RemoveTask(_productionTimeTask); }

}  // namespace game
