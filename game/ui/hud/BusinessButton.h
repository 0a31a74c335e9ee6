/*
 * Supplies the three answers that make the shared gallery button serve businesses: the event type
 * that unlocks it, the player flag read for its state, and the red-dot test.
 */
#pragma once

#include "game/services/reddot/RedNotificationService.h"
#include "game/ui/hud/GalleryButton.h"

namespace game {

// The businesses' gallery button.
class BusinessButton : public GalleryButton {
 protected:
  EventType UnlockEvent() const override { return EventType::BUSINESS_GALLERY_UNLOCKED; }
  bool FeatureFlag(FeatureSwitcher& features) const override { return features.IsBusinessGalleryUnlocked(); }
  bool HasNotification() const override { return RedNotificationService::Instance().HasNotificationForBusinessUpgradeScreen(); }
};

}  // namespace game
