/*
 * Acts out an ad SDK on top of a StandInAdNetwork: requests go to its journal, and its answers
 * come back through closures that raise the matching events. Two sets of ids hold the state both
 * sides share. A successful load puts an id in and a show takes it out, so one load serves at most
 * one show. Videos run in a loop of load, show and reload, while an interstitial waits for its
 * caller to load it again.
 */
#include "platform/ads/ironsource/IronSourceStandIn.h"

namespace platform {
namespace {

// An event nobody has set is an empty std::function, and calling that throws
// std::bad_function_call, so it is passed over here.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
  if (event) {
    event(std::forward<Args>(args)...);
  }
}

}  // namespace

IronSourceStandIn& IronSourceStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new IronSourceStandIn();
  return *instance;
}

void IronSourceStandIn::InitISDemandOnly(const std::string& appKey, AdUnit adUnit) {
  const bool video = adUnit == AdUnit::RewardedVideo;
  network_.Journal().Write("init demand only " + appKey + (video ? " rewarded video" : " interstitial"));
  // The flag lets just the first video init load the dashboard's instances. An interstitial init
  // leaves it alone, so the two may come in either order.
  if (video && !videoInitialised_) {
    videoInitialised_ = true;
    for (const std::string& id : network_.script.dashboardPlacements) {
      LoadVideoInstance(id);
    }
  }
}

void IronSourceStandIn::SetConsent(bool consent) { network_.Journal().Write(consent ? "consent true" : "consent false"); }
void IronSourceStandIn::ValidateIntegration() { network_.Journal().Write("validate integration"); }
void IronSourceStandIn::OnApplicationPause(bool paused) { network_.Journal().Write(paused ? "pause" : "resume"); }

void IronSourceStandIn::LoadVideoInstance(const std::string& id) {
  network_.AnswerLoad(
      [this, id] {
        // The id goes in before the event, so a handler that asks for availability or shows at
        // once finds the ad.
        availableVideos_.insert(id);
        Raise(videoEvents_.availabilityChanged, id, true);
      },
      [this, id](const std::string&) { Raise(videoEvents_.availabilityChanged, id, false); });
}

void IronSourceStandIn::ShowISDemandOnlyRewardedVideo(const std::string& id) {
  network_.Journal().Write("show video " + id);
  // Erasing both tests for the ad and uses it up: a second show before the reload removes 0
  // entries and gets the failure event.
  if (!availableVideos_.erase(id)) {
    network_.After(0, [this, id] { Raise(videoEvents_.showFailed, id, "no ads to show"); });
    return;
  }
  network_.After(0, [this, id] { Raise(videoEvents_.availabilityChanged, id, false); });
  network_.Show({
      .opened = [this, id] { Raise(videoEvents_.opened, id); },
      .failed = [this, id](const std::string& error) { Raise(videoEvents_.showFailed, id, error); },
      .clicked = [this, id] { Raise(videoEvents_.clicked, id, "DefaultRewardedVideo"); },
      .finished =
          [this, id](bool completed) {
            if (completed) {
              Raise(videoEvents_.rewarded, id, "DefaultRewardedVideo");
            }
            // The reward comes before the close, so a handler that settles up on closing already
            // knows of it.
            Raise(videoEvents_.closed, id);
            LoadVideoInstance(id);
          },
  });
}

void IronSourceStandIn::LoadISDemandOnlyInterstitial(const std::string& id) {
  network_.Journal().Write("load interstitial " + id);
  network_.AnswerLoad(
      [this, id] {
        readyInterstitials_.insert(id);
        Raise(interstitialEvents_.ready, id);
      },
      [this, id](const std::string& error) { Raise(interstitialEvents_.loadFailed, id, error); });
}

void IronSourceStandIn::ShowISDemandOnlyInterstitial(const std::string& id) {
  network_.Journal().Write("show interstitial " + id);
  if (!readyInterstitials_.erase(id)) {
    network_.After(0, [this, id] { Raise(interstitialEvents_.showFailed, id, "no ads to show"); });
    return;
  }
  network_.Show({
      .opened =
          [this, id] {
            Raise(interstitialEvents_.opened, id);
            Raise(interstitialEvents_.showSucceeded, id);
          },
      .failed = [this, id](const std::string& error) { Raise(interstitialEvents_.showFailed, id, error); },
      .clicked = [this, id] { Raise(interstitialEvents_.clicked, id); },
      .finished = [this, id](bool) { Raise(interstitialEvents_.closed, id); },
  });
}

}  // namespace platform
