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
  static RewardedVideo::VideoShower shower;
  return shower;
}

void LogEvent(const std::string& name) {
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent(name, TrackHelper::CommonEventKey(*user), TrackHelper::CommonEventValue);
  }
}

}  // namespace

void RewardedVideo::SetVideoShower(VideoShower shower) { Shower() = std::move(shower); }

void RewardedVideo::Play(const std::string& place, OnDismiss onDismiss) {
  std::string event = place;
  std::transform(event.begin(), event.end(), event.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  LogEvent("click_video_" + event);
  LogEvent("click_video_total");
  AudioService::Instance().PauseAudio();
  // Shared so that a shower calling back more than once still reports once.
  auto pending = std::make_shared<OnDismiss>(std::move(onDismiss));
  OnDismiss dismiss = [pending, event](bool rewarded) {
    if (!*pending) {
      return;
    }
    const OnDismiss report = std::move(*pending);
    *pending = nullptr;
    AudioService::Instance().UnPauseAudio();
    report(rewarded);
    LogEvent("watch_video_" + event);
    LogEvent("watch_video_total");
  };
  if (!Shower()) {
    engine::Log::Warning("[Ads] no video can start for " + place + ": dismissed without reward");
    dismiss(false);
    return;
  }
  Shower()(place, std::move(dismiss));
}

}  // namespace game
