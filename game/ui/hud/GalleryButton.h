#pragma once

#include "engine/ui/RectTransform.h"
#include "game/player/FeatureSwitcher.h"
#include "game/ui/hud/HudMenuButton.h"
#include "game/ui/loot/ILootTarget.h"

namespace game {

// A bottom-menu button of a card gallery (characters, businesses); cards of its kind fly into it.
class GalleryButton : public HudMenuButton, public ILootTarget {
 public:
  engine::Rect GetLootTargetWorldRect() override;
  void OnCollectableItemSpawned() override {}
  void DidCollect() override {}
  void OnLootFinished() override {}
  engine::Ref<engine::Transform> GetTargetTrans() override;

  engine::Ref<engine::RectTransform> _lootTarget;

 protected:
  bool isFeatureUnlocked() const override;
  // The player's unlock flag of the gallery.
  virtual bool FeatureFlag(FeatureSwitcher& features) const = 0;
};

}  // namespace game
