#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/ui/ScreenID.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/hud/HudMenuButton.h"
#include "game/ui/hud/ScreenTransitionListener.h"

namespace game {

// The store's bottom-menu button; opening the store from it is logged. While a free box can be
// opened, a pulsing bubble over it on the map leads straight to the free box.
class StoreButton : public HudMenuButton {
 public:
  static constexpr float BubblePulseScale = 1.08f;
  static constexpr float BubblePulseSeconds = 1.0f;

  // The store, the free box and the free box's red dot are all on.
  static bool FreeBoxBubbleCondition();

  engine::Ref<engine::SceneObject> freeboxNotify;
  engine::Ref<UIButtonPro> freeboxClickArea;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  bool isFeatureUnlocked() const override;
  EventType UnlockEvent() const override { return EventType::STORE_GALLERY_UNLOCKED; }
  bool HasNotification() const override;
  void OpenScreen() override;
  void SubScribe() override;
  void Unsubscribe() override;
  void CheckNotifications() override;

 private:
  void ShowBubble(bool shown);

  engine::Tween _notifyEndlessAnim;
  ScreenTransitionListener _transitions;
};

}  // namespace game
