#pragma once

namespace game {

// Keeps a second play out while one is starting or on screen. A started play holds the guard
// until it closes or fails, or at most GuardSeconds of scaled game time, so a network that never
// reports the close blocks nothing for long.
class LumoAdPlayGuard {
 public:
  static constexpr double GuardSeconds = 5.0;

  // False while a play holds the guard; otherwise the guard is taken.
  bool TryBegin();
  // The network started the play: the guard's time counts from now.
  void Started();
  void Clear() { mIsPlaying = false; }
  bool IsPlaying() const { return mIsPlaying; }

 private:
  bool mIsPlaying = false;
  double mLastBeginPlayingTime = 0;
};

}  // namespace game
