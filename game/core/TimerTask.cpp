/*
 * Does the time arithmetic of one task: Initialize sets the due time and the period, and Update
 * derives remaining time, finished flag and progress from them.
 */
#include "game/core/TimerTask.h"

#include <algorithm>
#include <utility>

namespace game {

void TimerTask::Initialize(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive) {
  _curRemainingTime = scheduledTime - initialTime;
  _initialRemainingTime = _curRemainingTime;
  _scheduledTime = scheduledTime;
  _timerScheduledCallback = std::move(callback);
  _repetitive = repetitive;
}

void TimerTask::Update(DateTime now) {
  _curRemainingTime = _scheduledTime - now;
  if (_curRemainingTime.ticks <= 0) {
    _isFinished = true;
    _curRemainingTime = TimeSpan::Zero();
    _progress = 1.0f;
    return;
  }
  _isFinished = false;
  if (_initialRemainingTime.ticks == 0) {
    _progress = 0.0f;
    return;
  }
  // With a period of 10 s and 4 s left this is 0.6; the clamp gives 0 while now is still before
  // the initial time.
  const double passed =
      1.0 - static_cast<double>(_curRemainingTime.ticks) / static_cast<double>(_initialRemainingTime.ticks);
  _progress = static_cast<float>(std::clamp(passed, 0.0, 1.0));
}

}  // namespace game
