/*
 * Decides by a flag and the elapsed game time whether a play may begin.
 */
#include "game/ads/mediation/LumoAdPlayGuard.h"

#include "engine/app/Time.h"

namespace game {

bool LumoAdPlayGuard::TryBegin() {
  // A play started at 100 still blocks at 104.9 and gives way at 105.
  if (engine::Time::time() - mLastBeginPlayingTime >= GuardSeconds) {
    mIsPlaying = false;
  }
  if (mIsPlaying) {
    return false;
  }
  mIsPlaying = true;
  return true;
}

void LumoAdPlayGuard::Started() { mLastBeginPlayingTime = engine::Time::time(); }

}  // namespace game
