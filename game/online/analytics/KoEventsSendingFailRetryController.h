#pragma once

#include <array>

namespace game::KoEventSystem {

// Back-off shared by the three channels. Times are seconds of unscaled engine time, so a
// slowed or paused game clock does not stretch the waits.
class KoEventsSendingFailRetryController {
 public:
  static constexpr std::array<float, 5> mRetryIntervals = {0.0f, 15.0f, 30.0f, 60.0f, 180.0f};

  void EventsSendingComplete(bool success, double now);
  bool CanSendEvents(double now) const;
  // Seconds that must pass after the last failure before the next send.
  float CurrentRetryInterval() const;
  int FailureCount() const { return mCurrentRetryIntervalIndex; }

 private:
  double mLastFailTime = 0;
  int mCurrentRetryIntervalIndex = 0;  // failures since the last success
};

}  // namespace game::KoEventSystem
