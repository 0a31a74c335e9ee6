/*
 * Keeps a clock aligned with server time and runs timer tasks against it. OnUpdate refreshes the
 * device time and then processes due tasks, while SyncLoop, ForceUpdate and the validity check
 * request a new server time through syncRequest_. Successful replies end in ApplyServerTime, which
 * replaces the offset and clears the pause mark. Pausing sets that mark, and resuming starts a
 * fresh sync.
 */
#include "game/core/TimerService.h"

#include <cmath>

#include "engine/app/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Ref.h"
#include "game/core/FormatUtils.h"

namespace game {

TimerService::TimerService() : _currentLocalTime(DeviceUtcNow()) {}

DateTime TimerService::DeviceUtcNow() { return DateTime::FromTimePoint(engine::DeviceClock::Now()); }

// [Tasks]

TimerService::TaskPtr TimerService::AddTimerTask(DateTime initialTime, DateTime scheduledTime, Callback callback,
                                                 bool repetitive) {
  return tasks_.Add(initialTime, scheduledTime, std::move(callback), repetitive);
}

const TimerService::TaskPtr& TimerService::ChangeTimerTask(const TaskPtr& task, DateTime initialTime,
                                                           DateTime scheduledTime, Callback callback,
                                                           bool repetitive) {
  return tasks_.Change(task, initialTime, scheduledTime, std::move(callback), repetitive);
}

void TimerService::OnStart() { StartRoutine(SyncLoop()); }

void TimerService::OnUpdate() {
  // Refreshed before the tasks are processed, so this frame's device time is in place when they
  // run.
  _currentLocalTime = DeviceUtcNow();
  tasks_.ProcessPending(UtcNow());
}

// [Server time]

engine::Routine TimerService::SyncLoop() {
  // The sign-in brings the first server time; this keeps the offset fresh after it.
  while (true) {
    // The wait comes first, so the loop sends no request at start.
    co_await engine::Seconds{SYNC_SERVER_TIME_INTERVAL_IN_SECONDS};
    SyncTimeFromServer();
  }
}

void TimerService::ApplyServerTime(std::int64_t serverMs) {
  // Clearing the mark makes IsVaildPauseDuration return true until the next pause.
  _lastPauseTime = DateTime::MinValue();
  _lastSyncedServerTime = FormatUtils::TimestampToDateTime(static_cast<double>(serverMs));
  // Device minus server: a device at 12:00:05 with the server at 12:00:00 gives +5 seconds,
  // positive when the device is ahead.
  _serverOffset = DeviceUtcNow() - _lastSyncedServerTime;
}

void TimerService::RefreshServerTime(std::int64_t serverMs) { ApplyServerTime(serverMs); }

void TimerService::SyncTimeFromServer(std::function<void(bool success)> callback) {
  if (!syncRequest_) {
    engine::Log::Warning("[TimerService] no server time request is set; the clock keeps its offset");
    if (callback) {
      callback(false);
    }
    return;
  }
  // The reply may come after this clock is gone.
  syncRequest_([self = engine::Ref<TimerService>(this), callback = std::move(callback)](bool ok,
                                                                                         std::int64_t serverMs) {
    // A failed reply leaves the offset, the last synced time and the pause mark as they were.
    if (ok && self) {
      self->ApplyServerTime(serverMs);
    }
    if (callback) {
      // Still called when the clock is gone, but with false, so the callback must not count on
      // this object existing.
      callback(ok && self);
    }
  });
}

void TimerService::ForceUpdate() {
  _currentLocalTime = DeviceUtcNow();
  SyncTimeFromServer();
}

// [Pause]

void TimerService::HandleApplicationPause(bool paused) {
  if (!paused) {
    ForceUpdate();
    return;
  }
  if (lastActiveTimeHook_) {
    lastActiveTimeHook_(UtcNow());
  }
  // Only the first pause since the last applied server time sets the mark; a later one without a
  // sync between them keeps the earlier moment.
  if (_lastPauseTime.IsMin()) {
    _lastPauseTime = _currentLocalTime;
  }
}

bool TimerService::IsVaildPauseDuration() const {
  if (_lastPauseTime.IsMin()) {
    return true;
  }
  const TimeSpan elapsed = DeviceUtcNow() - _lastPauseTime;
  // Both bounds are exclusive, and a device clock set back during the pause shortens the elapsed
  // time, even below zero.
  return elapsed < MAX_PAUSE_TIME && elapsed > MIN_PAUSE_TIME;
}

void TimerService::IsVaildLocalTime(std::function<void(bool valid)> callback) {
  if (!_lastSyncedServerTime.IsMin()) {
    // This difference holds the clock offset plus the time since the last sync, so an old sync
    // leads to a server request even when the device clock is right.
    const double offsetSeconds = std::abs((DeviceUtcNow() - _lastSyncedServerTime).TotalSeconds());
    if (offsetSeconds < VAILD_OFFSET_TIME_IN_SECONDS) {
      if (callback) {
        callback(true);
      }
      return;
    }
  }
  // Here the callback reports whether the sync succeeded, not how far the device clock was off.
  SyncTimeFromServer(std::move(callback));
}

}  // namespace game
