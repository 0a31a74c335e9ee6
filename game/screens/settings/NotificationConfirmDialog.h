#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// Asks, while notifications are off, whether the player wants reminders of the free box or of
// events. Confirming asks the system for the permission and switches notifications on.
class NotificationConfirmDialog : public DialogBase {
 public:
  enum class NotificationRemindType { FreeBox = 0, ClaimEvent = 1 };
  // Which button group the device gets: Android's (also on the desktop, as in the editor),
  // iOS's, or none on another platform, where only cancel works.
  enum class ButtonPlatform { Android, IOS, Other };

  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<engine::Text> _contentText;
  engine::Ref<engine::SceneObject> _androidGroup;
  engine::Ref<engine::SceneObject> _iosGroup;

  // The running platform's group; the desktop counts as the editor.
  static ButtonPlatform platform;
  // Asks the system for the notification permission (the notification service's request).
  static std::function<void()> requestPermission;

  void SetUp(NotificationRemindType type);
  UIButtonPro* ConfirmButton() const { return _confirmBtn.Get(); }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;

 private:
  void OnConfirm();

  engine::Ref<UIButtonPro> _confirmBtn;
};

}  // namespace game
