#pragma once

#include <functional>
#include <string>

#include "game/screens/ads/AdListener.h"

namespace game {

// The rewarded video of an offer: logs the click, keeps the game audio paused while the video
// plays, reports at its dismissal whether the reward was earned and logs the watch either way.
class RewardedVideo {
 public:
  using OnDismiss = std::function<void(bool rewarded)>;
  // Plays the place's video for the listener: OnAdWillPlay when it starts, OnAdDismiss once
  // when it is closed.
  using VideoShower = std::function<void(const std::string& place, AdListener listener)>;

  // Until a shower is set no video can start, and every video is dismissed without reward.
  static void SetVideoShower(VideoShower shower);

  // place "DoubleCash" or "FreeBonus"; the events are named by its lower-case form. A video
  // that never starts (none became ready) reports nothing and leaves the audio on.
  static void Play(const std::string& place, OnDismiss onDismiss);
};

}  // namespace game
