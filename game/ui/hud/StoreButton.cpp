#include "game/ui/hud/StoreButton.h"

#include "game/player/UserData.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

bool StoreButton::isFeatureUnlocked() const {
  UserData* userData = UIConfigService::CurrentUserData();
  return userData != nullptr && userData->FeatureSwitcher()->IsStoreGalleryUnlocked();
}

void StoreButton::OpenScreen() {
  ScreenManager& screens = ScreenManager::Instance();
  if (screens.currentScreenID == ScreenID::Store) {
    screens.ShowScreen(ScreenID::Map, true);
  } else {
    screens.OpenStoreFromMenu();
  }
}

}  // namespace game
