#pragma once

#include <memory>

#include "game/core/DateTime.h"
#include "game/core/TimerService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game {

// What the timed services read of the boot's hand-over: the player, the town in play and the
// game clock. Each answers none (or the minimum time) before the boot.
struct ServiceContext {
  static UserData* Player() { return EconomyContext::Current().userData; }
  static std::shared_ptr<UserVariedData> CurrentTown() {
    UserData* user = Player();
    return user ? user->CurrentUserVariedData() : nullptr;
  }
  static bool InEventTown() {
    UserData* user = Player();
    return user && user->ContentMode() == UserData::Content::TimeLimitedEvent;
  }
  static TimerService* Clock() { return EconomyContext::Current().timer.Get(); }
  static DateTime UtcNow() { return EconomyContext::Current().UtcNow(); }

  // Re-arms the held task for the new time, or adds one and holds it; nothing without a clock.
  static void ArmTask(TimerService::TaskPtr& task, DateTime initialTime, DateTime scheduledTime,
                      TimerService::Callback callback) {
    TimerService* clock = Clock();
    if (!clock) {
      return;
    }
    if (task) {
      clock->ChangeTimerTask(task, initialTime, scheduledTime, std::move(callback), false);
    } else {
      task = clock->AddTimerTask(initialTime, scheduledTime, std::move(callback), false);
    }
  }
  // Takes the task off the clock; the task itself is kept.
  static void CancelTask(const TimerService::TaskPtr& task) {
    if (TimerService* clock = Clock(); clock && task) {
      clock->CancelTimerTask(task);
    }
  }
};

}  // namespace game
