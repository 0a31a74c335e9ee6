/*
 * Wraps one video request in a listener whose two callbacks share a PlayState. Play logs the click
 * and passes the listener to the installed shower; the start pauses the audio, and the dismissal
 * resumes it, reports to the caller and logs the watch. An emptied onDismiss marks the play as
 * finished, after which both callbacks do nothing.
 */
#include "game/screens/bonus/RewardedVideo.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/services/AudioService.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

RewardedVideo::VideoShower& Shower() {
  // Built on first use, so a shower can be set during static initialisation too.
  static RewardedVideo::VideoShower shower;
  return shower;
}

void LogEvent(const std::string& name) {
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent(name, TrackHelper::CommonEventKey(*user), TrackHelper::CommonEventValue);
  }
}

// One play: the audio paused from the video's start, the caller told once.
struct PlayState {
  RewardedVideo::OnDismiss onDismiss;
  bool audioPaused = false;
};

}  // namespace

void RewardedVideo::SetVideoShower(VideoShower shower) { Shower() = std::move(shower); }

void RewardedVideo::Play(const std::string& place, OnDismiss onDismiss) {
  std::string event = place;
  // DoubleCash becomes doublecash, logged as click_video_doublecash. The unsigned char parameter
  // matters, as tolower is undefined for negative values.
  std::transform(event.begin(), event.end(), event.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  engine::Log::Debug("[Ads] a " + place + " video is asked for");
  LogEvent("click_video_" + event);
  LogEvent("click_video_total");
  // Shared so that a shower calling back more than once still reports once.
  auto play = std::make_shared<PlayState>();
  play->onDismiss = std::move(onDismiss);
  AdListener listener;
  listener.OnAdWillPlay = [play, place] {
    if (play->onDismiss && !play->audioPaused) {
      engine::Log::Info("[Ads] the " + place + " video plays");
      play->audioPaused = true;
      AudioService::Instance().PauseAudio();
    }
  };
  listener.OnAdDismiss = [play, place, event](bool rewarded) {
    if (!play->onDismiss) {
      return;
    }
    engine::Log::Info("[Ads] the " + place + " video is closed " + (rewarded ? "with" : "without") + " its reward");
    const OnDismiss report = std::move(play->onDismiss);
    // A moved-from function has no specified content, so it is cleared explicitly, and before the
    // report, in case the caller triggers a second dismissal.
    play->onDismiss = nullptr;
    // A video dismissed before it started never paused anything, so there is nothing to resume.
    if (play->audioPaused) {
      AudioService::Instance().UnPauseAudio();
    }
    report(rewarded);
    LogEvent("watch_video_" + event);
    LogEvent("watch_video_total");
  };
  if (!Shower()) {
    engine::Log::Warning("[Ads] no video can start for " + place + ": dismissed without reward");
    listener.OnAdDismiss(false);
    return;
  }
  Shower()(place, std::move(listener));
}

}  // namespace game
