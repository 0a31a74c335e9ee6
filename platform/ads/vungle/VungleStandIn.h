#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/ads/StandInAdNetwork.h"

namespace platform {

// The Vungle SDK's stand-in. It initialises some time after it is asked to and reports
// through four events, from the network's thread: initialised, a placement's playable state,
// ad started and ad finished (whether the view was completed, whether its call to action was
// clicked). A show that fails finishes at once, unwatched.
class VungleStandIn {
 public:
  struct Events {
    std::function<void()> initialized;
    std::function<void(const std::string& placementId, bool playable)> playabilityUpdate;
    std::function<void(const std::string& placementId)> adStarted;
    std::function<void(const std::string& placementId, bool completedView, bool clickedCallToAction)> adFinished;
  };

  static VungleStandIn& Instance();

  void Subscribe(Events events) { events_ = std::move(events); }
  void UpdateConsentStatus(bool accepted, const std::string& consentMessageVersion);
  void Init(const std::string& appId);
  bool IsAdvertAvailable(const std::string& placementId) const { return available_.contains(placementId); }
  void LoadAd(const std::string& placementId);
  void PlayAd(const std::string& placementId);
  void OnPause();
  void OnResume();

  // The SDK caches an ad of the placement by itself, or tells again that one is playable (tests).
  void CacheByItself(const std::string& placementId);
  void RepeatPlayable(const std::string& placementId);
  // A finish event that comes late, after its ad has long closed (tests).
  void FinishLate(const std::string& placementId, bool completedView);

  bool IsInitialized() const { return initialized_; }
  StandInAdNetwork& Network() { return network_; }

 private:
  StandInAdNetwork network_{"vungle"};
  Events events_;
  std::set<std::string> available_;
  bool initialized_ = false;
};

}  // namespace platform
