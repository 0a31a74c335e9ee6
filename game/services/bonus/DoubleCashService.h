#pragma once

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/TimerService.h"

namespace game {

// Double cash: every business earns twice while it runs. Each rewarded video adds hours, and
// the time left never exceeds 12 hours. The end is saved per town, so it survives restarts and
// resumes when the player returns to the town before it. Main thread only.
class DoubleCashService : public Singleton<DoubleCashService> {
 public:
  static constexpr double MaxDoubleCashProfit = 2.0;
  static constexpr int HoursOfPerDoubleCash = 4;
  static constexpr int MaxDoubleCashHours = 12;

  // Fills the economy's revenue factor, refreshes once and follows the town switches.
  // Takes its task off the clock.
  ~DoubleCashService();

  void Initialize();
  void RefreshDoubleCashStatus();
  void HandleOnContentChanged() { RefreshDoubleCashStatus(); }
  void AddDoubleCashHours(int hours);
  void EnableDoubleCashBonus();
  void DisableDoubleCashBonus();
  void OnDoubleCashEnd();

  double CurrentDoubleCashProfit() const { return _currentDoubleCashProfit; }
  bool EnableCashBonus() const { return _enableCashBonus; }
  // The end task's time left (zero once it ran out); the minimum span before any was armed.
  TimeSpan RemainTimeSpan() const;

  engine::Event<bool> OnDoubleCashStateUpdate;

 private:
  void ArmEndTask(DateTime end);

  TimerService::TaskPtr _doubleCashTimerTask;
  bool _enableCashBonus = false;
  double _currentDoubleCashProfit = 1.0;
};

}  // namespace game
