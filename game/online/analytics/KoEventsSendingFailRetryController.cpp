/*
 * Counts failures in a row and holds sending back longer after each, until one success clears the
 * count.
 */
#include "game/online/analytics/KoEventsSendingFailRetryController.h"

#include <algorithm>

namespace game::KoEventSystem {

void KoEventsSendingFailRetryController::EventsSendingComplete(bool success, double now) {
  if (success) {
    mCurrentRetryIntervalIndex = 0;
    return;
  }
  mLastFailTime = now;
  ++mCurrentRetryIntervalIndex;
}

float KoEventsSendingFailRetryController::CurrentRetryInterval() const {
  const int last = static_cast<int>(mRetryIntervals.size()) - 1;
  // The index is capped at the last entry: two failures give 30 s, four or more give 180 s.
  return mRetryIntervals[static_cast<std::size_t>(std::min(last, mCurrentRetryIntervalIndex))];
}

bool KoEventsSendingFailRetryController::CanSendEvents(double now) const {
  const float interval = CurrentRetryInterval();
  return interval < 1.0f || now - mLastFailTime >= interval;
}

}  // namespace game::KoEventSystem
