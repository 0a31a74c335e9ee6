#pragma once

#include <cstddef>
#include <functional>

#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"

namespace game {

// One timer task of the game clock: created by the clock, held by the scheduling service to
// change or cancel it. It keeps its values once unregistered and can be registered again.
class TimerTask {
 public:
  using Callback = std::function<void()>;

  DateTime ScheduledTime() const { return _scheduledTime; }
  TimeSpan RemainingTime() const { return _curRemainingTime; }
  TimeSpan InitialRemainingTime() const { return _initialRemainingTime; }
  bool IsFinished() const { return _isFinished; }
  bool IsRepetitive() const { return _repetitive; }
  float ProgressPercent() const { return _progress; }
  const Callback& TimerScheduledCallback() const { return _timerScheduledCallback; }

 private:
  friend class TimerTaskRegistry;

  void Initialize(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive);
  void Update(DateTime now);

  DateTime _scheduledTime;
  TimeSpan _curRemainingTime;
  TimeSpan _initialRemainingTime;
  bool _isFinished = false;
  float _progress = 0.0f;
  Callback _timerScheduledCallback;
  bool _repetitive = false;
  bool registered_ = false;  // in the bucket of _scheduledTime
  std::size_t slot_ = 0;     // its index in that bucket while registered
};

}  // namespace game
