/*
 * Maps the shared network's answers to two kinds of ad: one rewarded video that takes its unit at
 * each load, and interstitials created per unit. A load's answer marks the ad ready, and a show
 * uses that mark up and forwards the screen's course as events. Interstitials can be destroyed
 * while answers are queued, so their callbacks share a state object instead of pointing at the ad.
 */
#include "platform/ads/admob/AdmobStandIn.h"

namespace platform {
namespace {

void Run(const std::function<void()>& event) {
  if (event) {
    event();
  }
}

std::string RequestText(const AdmobAdRequest& request) {
  return request.testDeviceId.empty() ? "" : " test device " + request.testDeviceId;
}

}  // namespace

void AdmobRewardedVideo::LoadAd(const AdmobAdRequest& request, const std::string& unitId) {
  network_.Journal().Write("load video " + unitId + RequestText(request));
  // A new load gives up the earlier ad at once, and the video stays unready until the answer
  // comes.
  loaded_ = false;
  network_.AnswerLoad(
      [this] {
        loaded_ = true;
        Run(events_.loaded);
      },
      [this](const std::string& message) {
        if (events_.failedToLoad) {
          events_.failedToLoad(message);
        }
      });
}

void AdmobRewardedVideo::Show() {
  network_.Journal().Write("show video");
  // A show without a loaded ad leaves its journal line and raises no event.
  if (!loaded_) {
    return;
  }
  loaded_ = false;
  network_.Show({
      .opened = [this] { Run(events_.opening); Run(events_.started); },
      .failed = [](const std::string&) {},
      .clicked = [this] { Run(events_.leavingApplication); },
      .finished =
          [this](bool completed) {
            // A watched ad raises rewarded, completed, then closed; one closed early raises closed
            // alone.
            if (completed) {
              Run(events_.rewarded);
              Run(events_.completed);
            }
            Run(events_.closed);
          },
  });
}

AdmobInterstitial::AdmobInterstitial(StandInAdNetwork& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

// Queued answers still hold the state and find this flag when they run, so they do nothing.
AdmobInterstitial::~AdmobInterstitial() { state_->destroyed = true; }

void AdmobInterstitial::LoadAd(const AdmobAdRequest& request) {
  network_.Journal().Write("load interstitial " + unitId_ + RequestText(request));
  // The loaded mark is left as it is, so an interstitial that is already ready can still be shown
  // while this load is pending.
  network_.AnswerLoad(
      [state = state_] {
        if (!state->destroyed) {
          state->loaded = true;
          Run(state->events.loaded);
        }
      },
      [state = state_](const std::string& message) {
        if (!state->destroyed && state->events.failedToLoad) {
          state->events.failedToLoad(message);
        }
      });
}

void AdmobInterstitial::Show() {
  network_.Journal().Write("show interstitial " + unitId_);
  if (!state_->loaded) {
    return;
  }
  state_->loaded = false;
  // Wraps a choice of callback into an event that checks for destruction when it runs. The
  // callback is picked at that moment too, so a later Subscribe takes effect, and it is copied, so
  // it may replace the subscribed events while running.
  const auto alive = [state = state_](auto pick) {
    return [state, pick] {
      if (!state->destroyed) {
        Run(pick(state->events));
      }
    };
  };
  network_.Show({
      .opened = alive([](Events& e) { return e.opening; }),
      .failed = [](const std::string&) {},
      .clicked = alive([](Events& e) { return e.leavingApplication; }),
      .finished = [closed = alive([](Events& e) { return e.closed; })](bool) { closed(); },
  });
}

AdmobStandIn& AdmobStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new AdmobStandIn();
  return *instance;
}

void AdmobStandIn::Initialize(const std::string& appId) {
  network_.Journal().Write("initialize " + appId);
  initialized_ = true;
}

std::unique_ptr<AdmobInterstitial> AdmobStandIn::CreateInterstitial(const std::string& unitId) {
  // The interstitial keeps a reference to this object's network, not a copy.
  return std::make_unique<AdmobInterstitial>(network_, unitId);
}

}  // namespace platform
