#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/core/DateTime.h"
#include "game/core/MonoSingleton.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerTask.h"
#include "game/core/TimerTaskRegistry.h"

namespace game {

// The game clock: the device's UTC time corrected by the offset to the server's time, sampled
// once per frame, and the timer tasks that fire when it reaches their due time. Re-syncs every
// 300 s and on every resume. Main thread only.
class TimerService : public MonoSingleton<TimerService> {
 public:
  using TimerTask = game::TimerTask;
  using TaskPtr = TimerTaskRegistry::TaskPtr;
  using Callback = TimerTask::Callback;
  // The backend's time request: answers once with success and the server's Unix milliseconds.
  using SyncReply = std::function<void(bool ok, std::int64_t serverMs)>;
  using SyncRequest = std::function<void(SyncReply reply)>;

  static constexpr TimeSpan MAX_PAUSE_TIME = TimeSpan::FromHours(24);
  static constexpr TimeSpan MIN_PAUSE_TIME = TimeSpan::FromMinutes(-5);
  static constexpr int VAILD_OFFSET_TIME_IN_SECONDS = 600;
  static constexpr int SYNC_SERVER_TIME_INTERVAL_IN_SECONDS = 300;
  static constexpr int HourToSecond = 3600;

  TimerService();

  DateTime UtcNow() const { return _currentLocalTime - _serverOffset; }

  // A task due at scheduledTime whose period is scheduledTime - initialTime.
  TaskPtr AddTimerTask(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive);
  // False for none or a task that is not registered.
  bool CancelTimerTask(const TaskPtr& task) { return tasks_.Remove(task); }
  bool RemoveTimerTask(const TaskPtr& task) { return tasks_.Remove(task); }
  // Re-initialises and re-registers the task, also one that fired or was cancelled.
  const TaskPtr& ChangeTimerTask(const TaskPtr& task, DateTime initialTime, DateTime scheduledTime,
                                 Callback callback, bool repetitive);
  void CancelAllTimerTask() { tasks_.Clear(); }

  // A server time (the sign-in's) taken as the new sync.
  void RefreshServerTime(std::int64_t serverMs);
  void SyncTimeFromServer(std::function<void(bool success)> callback = {});
  // Samples the device time now and syncs.
  void ForceUpdate();
  bool IsVaildPauseDuration() const;
  // Whether the device clock can be trusted for a time-gated reward; may sync first.
  void IsVaildLocalTime(std::function<void(bool valid)> callback);

  // The backend client fills this in; until then every sync fails.
  void SetSyncRequest(SyncRequest request) { syncRequest_ = std::move(request); }
  // Told the game time at every pause, to stamp the current town's last active time.
  void SetLastActiveTimeHook(std::function<void(DateTime utcNow)> hook) { lastActiveTimeHook_ = std::move(hook); }
  // The game manager's pause (true) and resume (false) handler.
  void HandleApplicationPause(bool paused);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static DateTime DeviceUtcNow();
  engine::Routine SyncLoop();
  void ApplyServerTime(std::int64_t serverMs);

  TimerTaskRegistry tasks_;
  DateTime _currentLocalTime;
  TimeSpan _serverOffset;
  DateTime _lastSyncedServerTime;
  DateTime _lastPauseTime;
  SyncRequest syncRequest_;
  std::function<void(DateTime)> lastActiveTimeHook_;
};

}  // namespace game
