/*
 * Reads the unlock state through the subclass's flag and offers the landing place for flying
 * cards.
 */
#include "game/ui/hud/GalleryButton.h"

#include "game/core/RectTransformExtensions.h"
#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"

namespace game {

// Without a current player the gallery counts as locked.
bool GalleryButton::isFeatureUnlocked() const {
  UserData* userData = UIConfigService::CurrentUserData();
  return userData != nullptr && FeatureFlag(*userData->FeatureSwitcher());
}

// An unset landing target gives a default rectangle, and GetTargetTrans likewise gives an empty
// reference.
engine::Rect GalleryButton::GetLootTargetWorldRect() {
  return _lootTarget ? RectTransformExtensions::GetWorldRect(*_lootTarget) : engine::Rect{};
}

engine::Ref<engine::Transform> GalleryButton::GetTargetTrans() {
  return _lootTarget ? engine::Ref<engine::Transform>(_lootTarget.Get()) : engine::Ref<engine::Transform>();
}

}  // namespace game
