/*
 * Gives each ad object a shared state that its queued callbacks hold, so an ad can be disposed
 * while answers are pending. The SDK object keeps a list of these states by placement, through
 * which it can expire ads or destroy the activity under a showing one. Loads and shows go through
 * the shared network, and their events pass a disposal check before reaching the ad's callbacks.
 */
#include "platform/ads/audiencenetwork/AudienceNetworkStandIn.h"

#include "platform/ads/StandInAdScreen.h"

namespace platform {
namespace {

void Run(const std::function<void()>& callback) {
  if (callback) {
    callback();
  }
}

}  // namespace

AudienceNetworkAd::AudienceNetworkAd(AudienceNetworkStandIn& sdk, std::string placementId)
    : sdk_(sdk), placementId_(std::move(placementId)) {
  // Several live ads may share a placement, so the id alone does not identify an entry.
  sdk_.ads_.emplace(placementId_, state_);
}

AudienceNetworkAd::~AudienceNetworkAd() {
  state_->disposed = true;
  for (auto [it, end] = sdk_.ads_.equal_range(placementId_); it != end; ++it) {
    // Compares states to remove this ad's own entry and leave others of the same placement. The
    // loop must end after the erase, which invalidates the iterator.
    if (it->second.lock() == state_) {
      sdk_.ads_.erase(it);
      break;
    }
  }
}

std::function<void()> AudienceNetworkAd::Guarded(std::function<void(Callbacks&)> run) const {
  return [state = state_, run = std::move(run)] {
    // Tested when the event runs, not when it is queued, so disposal in between silences it.
    if (!state->disposed) {
      run(state->callbacks);
    }
  };
}

void AudienceNetworkAd::LoadAd() {
  sdk_.network_.Journal().Write("load " + placementId_);
  // The inner raw pointer stays valid because the guard around it holds the same state by shared
  // pointer.
  sdk_.network_.AnswerLoad(Guarded([state = state_.get()](Callbacks& c) {
                             state->loaded = true;
                             Run(c.didLoad);
                           }),
                           [guard = state_](const std::string& error) {
                             if (!guard->disposed && guard->callbacks.didFailWithError) {
                               guard->callbacks.didFailWithError(error);
                             }
                           });
}

void AudienceNetworkAd::Show() {
  sdk_.network_.Journal().Write("show " + placementId_);
  if (!state_->loaded) {
    // The failure is queued, so it arrives with a later delivery and not inside this call.
    sdk_.network_.After(0, Guarded([](Callbacks& c) { Run(c.didFail); }));
    return;
  }
  state_->loaded = false;
  // Marks the ad as the one to notify if the activity is destroyed before it finishes.
  state_->showing = true;
  sdk_.network_.Show({
      .opened = Guarded([](Callbacks& c) { Run(c.willLogImpression); }),
      .failed = [fail = Guarded([](Callbacks& c) { Run(c.didFail); })](const std::string&) { fail(); },
      .clicked = Guarded([](Callbacks& c) { Run(c.didClick); }),
      .finished =
          [end = Guarded([](Callbacks& c) {
             Run(c.complete);
             Run(c.willClose);
             Run(c.didClose);
           }),
           early = Guarded([](Callbacks& c) {
             Run(c.willClose);
             Run(c.didClose);
           }),
           state = state_](bool completed) {
            // Cleared outside the guard, so it happens for a disposed ad too, and before the
            // closing callbacks run.
            state->showing = false;
            completed ? end() : early();
          },
  });
}

// The body runs after network_ has read its script file, so this choice replaces the thread named
// there.
AudienceNetworkStandIn::AudienceNetworkStandIn() { network_.script.thread = StandInAdScript::CallbackThread::Main; }

AudienceNetworkStandIn& AudienceNetworkStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new AudienceNetworkStandIn();
  return *instance;
}

void AudienceNetworkStandIn::AddTestDevice(const std::string& deviceHash) {
  network_.Journal().Write("test device " + deviceHash);
}

std::unique_ptr<AudienceNetworkAd> AudienceNetworkStandIn::CreateRewardedVideo(const std::string& placementId) {
  network_.Journal().Write("rewarded video " + placementId);
  return std::make_unique<AudienceNetworkAd>(*this, placementId);
}

std::unique_ptr<AudienceNetworkAd> AudienceNetworkStandIn::CreateInterstitial(const std::string& placementId) {
  network_.Journal().Write("interstitial " + placementId);
  return std::make_unique<AudienceNetworkAd>(*this, placementId);
}

void AudienceNetworkStandIn::Expire(const std::string& placementId) {
  for (auto [it, end] = ads_.equal_range(placementId); it != end; ++it) {
    // An entry whose ad is already gone is passed over.
    if (auto state = it->second.lock()) {
      state->expired = true;
    }
  }
}

void AudienceNetworkStandIn::DestroyActivity() {
  // The screen is shared by the networks, so another network's ad is left alone. Reset drops the
  // end handler, so no finish event follows for an ad cut off here.
  if (StandInAdScreen::Instance().IsShowing() && StandInAdScreen::Instance().Network() == network_.Name()) {
    StandInAdScreen::Instance().Reset();
  }
  // Holds the states in a separate list because a callback may destroy its ad, which erases from
  // ads_ and would break a loop over it.
  std::vector<std::shared_ptr<AudienceNetworkAd::State>> live;
  for (auto& [id, weak] : ads_) {
    if (auto state = weak.lock()) {
      live.push_back(state);
    }
  }
  for (const auto& state : live) {
    // Disposal is checked again here, since an earlier callback in this loop may have disposed
    // this ad.
    if (state->showing && !state->disposed) {
      state->showing = false;
      Run(state->callbacks.activityDestroyed);
    }
  }
}

}  // namespace platform
