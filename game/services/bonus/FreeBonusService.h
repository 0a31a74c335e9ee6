#pragma once

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimerService.h"
#include "game/services/EventType.h"
#include "game/services/RewardConfirmedAction.h"

namespace game {

struct FreeBonusConfig;

// The cola bonus offered on the map at intervals, a limited number of times a day, as the
// current map's remote configuration sets. Taking it or turning it down starts the interval.
// The count starts again on a later local calendar date. Main thread only.
class FreeBonusService : public Singleton<FreeBonusService> {
 public:
  // Takes its task off the clock.
  ~FreeBonusService();

  void Initialize();
  // Offers the bonus when it may be offered now; withdraws an offer that may not.
  void RefreshFreeBonusStatus();
  void OnContentChanged() { RefreshFreeBonusStatus(); }
  void HandleNewEventUnlocked(EventType type);
  // False while no bonus is on offer; true without a callback and nothing else.
  bool TryClaimFreeBonus(const RewardConfirmedAction& confirm);
  // The player turned the offer down.
  void LoseCurrentFreeBonus();
  void EnableFreeBonus();
  void DisableFreeBonus();
  void ScheduleFreeBonusRefreshTimer();

  bool IsFreeBonusAvailable() const { return _isFreeBonusAvailable; }
  // Whether two times fall on different local calendar dates.
  static bool IsAnotherDay(DateTime last, DateTime now);

  engine::Event<bool> OnFreeBonusStateUpdate;

 private:
  static const FreeBonusConfig* CurrentConfig();
  // Ends an offer the town in play cannot make, and lets go of the other town's cooldown.
  void Withdraw();

  bool _isFreeBonusAvailable = false;
  TimerService::TaskPtr _freeBonusCooldownTimer;
};

}  // namespace game
