/*
 * Runs the reminder prompt: SetUp chooses the wording, OnStart chooses and wires the buttons, and
 * a confirming tap requests the permission, stores the setting and closes. The confirm button is
 * not a field the template fills but is found by path, so the names used here must match the
 * template's.
 */
#include "game/screens/settings/NotificationConfirmDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Transform.h"
#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"

namespace game {

// SetUp reads this for the wording and OnStart for the buttons, so a change between the two would
// mix the platforms.
NotificationConfirmDialog::ButtonPlatform NotificationConfirmDialog::platform = ButtonPlatform::Android;
std::function<void()> NotificationConfirmDialog::requestPermission;

namespace {
constexpr const char* ButtonLabelPath = "ButtonGraphicImage/label";

// A path that leads nowhere gives an empty Ref, which callers test before use.
engine::Ref<engine::SceneObject> Descendant(engine::SceneObject& object, std::string_view path) {
  const engine::Ref<engine::Transform> found = engine::Transform::Of(object)->Find(path);
  return found ? engine::Ref<engine::SceneObject>(&found->sceneObject()) : engine::Ref<engine::SceneObject>();
}

engine::Ref<engine::Text> LabelOf(engine::SceneObject& button) {
  engine::Ref<engine::SceneObject> label = Descendant(button, ButtonLabelPath);
  return label ? label->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}
}  // namespace

void NotificationConfirmDialog::SetUp(NotificationRemindType type) {
  if (!_contentText) {
    return;
  }
  const bool android = platform == ButtonPlatform::Android;
  // Only the Android texts add the hint about the system settings.
  switch (type) {
    case NotificationRemindType::FreeBox:
      _contentText->text = android ? "Do you want to be reminded when free box is ready to be open again? You can go to "
                                     "system setting and open notifications."
                                   : "Do you want to be reminded when free box is ready to be open again?";
      break;
    case NotificationRemindType::ClaimEvent:
      _contentText->text = android ? "Do you want to be reminded when event begins and event box is ready to be open "
                                     "again?   You can go to system setting and open notifications."
                                   : "Do you want to be reminded when event begins and event box is ready to be open again?";
      break;
  }
}

void NotificationConfirmDialog::OnStart() {
  if (_cancelBtn) {
    _cancelBtn->onClick.Add([this] { Close(); });
  }
  engine::SceneObject* group = nullptr;
  // On Other this block is skipped, so group stays null, the lookup below finds nothing and no
  // confirm handler is added.
  if (platform != ButtonPlatform::Other) {
    const bool android = platform == ButtonPlatform::Android;
    if (_androidGroup) _androidGroup->SetActive(android);
    if (_iosGroup) _iosGroup->SetActive(!android);
    group = android ? _androidGroup.Get() : _iosGroup.Get();
    // The cancel button is shared by both groups, so its iOS label is written here instead of
    // being built into a group.
    if (!android && _cancelBtn) {
      if (engine::Ref<engine::Text> label = LabelOf(_cancelBtn->sceneObject())) label->text = "Get away";
    }
  }
  // The search starts in the chosen group because both groups have a child named ConfirmBtn.
  if (engine::Ref<engine::SceneObject> confirm = group != nullptr ? Descendant(*group, "ConfirmBtn") : nullptr) {
    _confirmBtn = confirm->GetComponent<UIButtonPro>();
  }
  if (!_confirmBtn) {
    return;
  }
  if (engine::Ref<engine::Text> label = LabelOf(_confirmBtn->sceneObject())) {
    label->text = "Do it!";
  }
  _confirmBtn->onClick.Add([this] { OnConfirm(); });
}

void NotificationConfirmDialog::OnConfirm() {
  if (requestPermission) {
    requestPermission();
  } else {
    engine::Log::Warning("[Notification] no notification service to ask for the permission");
  }
  // Without a current user there are no settings to store, yet the permission request has been
  // made and the dialog still closes.
  if (UserData* user = UIConfigService::CurrentUserData()) {
    if (const auto settings = user->SettingSwicher()) settings->SetNotificationOn(true);
  }
  Close();
}

}  // namespace game
