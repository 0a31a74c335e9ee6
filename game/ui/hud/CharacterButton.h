/*
 * Fills the gallery button's abstract slots for characters, pairing the unlock event with the
 * matching player flag and asking the notification service whether the character screen has news.
 */
#pragma once

#include "game/services/reddot/RedNotificationService.h"
#include "game/ui/hud/GalleryButton.h"

namespace game {

// The characters' gallery button.
class CharacterButton : public GalleryButton {
 protected:
  EventType UnlockEvent() const override { return EventType::CHARACTER_GALLERY_UNLOCKED; }
  bool FeatureFlag(FeatureSwitcher& features) const override { return features.IsCharacterGalleryUnlocked(); }
  bool HasNotification() const override { return RedNotificationService::Instance().HasNotificationForCharacterScreen(); }
};

}  // namespace game
