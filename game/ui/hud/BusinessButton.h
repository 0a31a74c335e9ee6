#pragma once

#include "game/ui/hud/GalleryButton.h"

namespace game {

// The businesses' gallery button.
class BusinessButton : public GalleryButton {
 protected:
  EventType UnlockEvent() const override { return EventType::BUSINESS_GALLERY_UNLOCKED; }
  bool FeatureFlag(FeatureSwitcher& features) const override { return features.IsBusinessGalleryUnlocked(); }
};

}  // namespace game
