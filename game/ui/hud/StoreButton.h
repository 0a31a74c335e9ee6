#pragma once

#include "game/ui/hud/HudMenuButton.h"

namespace game {

// The store's bottom-menu button; opening the store from it is logged.
class StoreButton : public HudMenuButton {
 protected:
  bool isFeatureUnlocked() const override;
  EventType UnlockEvent() const override { return EventType::STORE_GALLERY_UNLOCKED; }
  void OpenScreen() override;
};

}  // namespace game
