/*
 * Turns calls on an ad SDK into journal lines and work queued on a StandInAdNetwork, which later
 * reports through the subscribed events. The set of available placements links the halves: loading
 * or self-caching fills it, and PlayAd takes from it. Events are looked up when they fire, so a
 * subscription made after the request still receives them.
 */
#include "platform/ads/vungle/VungleStandIn.h"

#include <memory>

namespace platform {

VungleStandIn& VungleStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new VungleStandIn();
  return *instance;
}

void VungleStandIn::UpdateConsentStatus(bool accepted, const std::string& consentMessageVersion) {
  network_.Journal().Write(std::string("consent ") + (accepted ? "accepted " : "denied ") + consentMessageVersion);
}

void VungleStandIn::Init(const std::string& appId) {
  network_.Journal().Write("init " + appId);
  // Initialisation borrows the script's load latency as its delay. The flag is set before the
  // event, so a handler that checks IsInitialized sees true.
  network_.After(network_.script.loadLatencySeconds, [this] {
    initialized_ = true;
    if (events_.initialized) {
      events_.initialized();
    }
  });
}

void VungleStandIn::OnPause() { network_.Journal().Write("pause"); }
void VungleStandIn::OnResume() { network_.Journal().Write("resume"); }

void VungleStandIn::LoadAd(const std::string& placementId) {
  network_.Journal().Write("load " + placementId);
  // Both load outcomes end here. A failed load reports false but leaves the set as it was, so an
  // ad cached earlier stays available.
  const auto playable = [this, placementId](bool available) {
    if (available) {
      available_.insert(placementId);
    }
    if (events_.playabilityUpdate) {
      events_.playabilityUpdate(placementId, available);
    }
  };
  network_.AnswerLoad([playable] { playable(true); }, [playable](const std::string&) { playable(false); });
}

// Bypasses AnswerLoad and the journal, so the placement becomes playable whatever the script says
// about loads.
void VungleStandIn::CacheByItself(const std::string& placementId) {
  network_.After(0, [this, placementId] {
    available_.insert(placementId);
    if (events_.playabilityUpdate) {
      events_.playabilityUpdate(placementId, true);
    }
  });
}

void VungleStandIn::RepeatPlayable(const std::string& placementId) {
  network_.After(0, [this, placementId] {
    // Availability is checked when the queued work runs, not when it is asked for, so an ad played
    // in between is not announced again.
    if (available_.contains(placementId) && events_.playabilityUpdate) {
      events_.playabilityUpdate(placementId, true);
    }
  });
}

void VungleStandIn::FinishLate(const std::string& placementId, bool completedView) {
  network_.After(0, [this, placementId, completedView] {
    if (events_.adFinished) {
      events_.adFinished(placementId, completedView, false);
    }
  });
}

void VungleStandIn::PlayAd(const std::string& placementId) {
  network_.Journal().Write("play " + placementId);
  if (!available_.erase(placementId)) {
    return;
  }
  const auto finished = [this, placementId](bool completed, bool clicked) {
    if (events_.adFinished) {
      events_.adFinished(placementId, completed, clicked);
    }
  };
  // The click has no event of its own. The two closures share this flag, and the finish event
  // reports it: a click during a fully watched ad ends in adFinished(id, true, true).
  auto clicked = std::make_shared<bool>(false);
  network_.Show({
      .opened =
          [this, placementId] {
            if (events_.adStarted) {
              events_.adStarted(placementId);
            }
          },
      .failed = [finished](const std::string&) { finished(false, false); },
      .clicked = [clicked] { *clicked = true; },
      .finished = [finished, clicked](bool completed) { finished(completed, *clicked); },
  });
}

}  // namespace platform
