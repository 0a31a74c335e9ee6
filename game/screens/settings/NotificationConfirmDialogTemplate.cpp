/*
 * Builds the reminder prompt's object tree: a panel with title, message, one confirm button per
 * platform group and a single cancel button. The object names are a contract with the dialog's
 * OnStart, which finds the confirm button and the labels by path; renaming one here means changing
 * it there.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/NotificationConfirmDialog.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Color CancelColor{0.6f, 0.6f, 0.6f, 1.0f};

// A button whose label sits where the dialog looks for it: "ButtonGraphicImage/label".
engine::Ref<UIButtonPro> LabelledButton(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                        const engine::Color& color, const char* text) {
  engine::Ref<UIButtonPro> button = ViewBuilder::Button(parent, name, position, {320, 110}, color);
  engine::Ref<engine::SceneObject> graphic = ViewBuilder::Child(button->sceneObject(), "ButtonGraphicImage", {}, {320, 110});
  ViewBuilder::Label(*graphic, "label", {}, {300, 100}, 44, engine::Color::white())->text = text;
  return button;
}

// One platform's pair: cancel on the left, confirm on the right.
engine::Ref<engine::SceneObject> Group(engine::SceneObject& content, const char* name) {
  engine::Ref<engine::SceneObject> group = ViewBuilder::Child(content, name, {0, -180}, {760, 120});
  // "OK" is a starting text; OnStart writes "Do it!" over it on the button it wires.
  LabelledButton(*group, "ConfirmBtn", {190, 0}, ViewBuilder::ConfirmColor, "OK");
  return group;
}

}  // namespace

void NotificationConfirmDialog::BuildTemplate(engine::SceneObject& root) {
  ViewBuilder::DialogRoot(root);
  engine::Ref<NotificationConfirmDialog> dialog = root.AddComponent<NotificationConfirmDialog>();
  dialog->_dialogId = DialogId_NotificationConfirmDialog;

  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {880, 560});
  content->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  ViewBuilder::Label(*content, "Title", {0, 200}, {760, 90}, 56, ViewBuilder::InkColor)->text = "Notifications";
  dialog->_contentText = ViewBuilder::Label(*content, "Content", {0, 30}, {780, 220}, 38, ViewBuilder::InkColor);
  // Both groups are built at the same place, since one template serves both platforms; OnStart
  // then activates one and hides the other.
  dialog->_androidGroup = Group(*content, "AndroidGroup");
  dialog->_iosGroup = Group(*content, "IOSGroup");
  // Hangs on the content, not in a group, so it stays when a group is hidden. At -190 against the
  // confirm button's 190, the two 320-wide buttons leave a gap of 60.
  dialog->_cancelBtn = LabelledButton(*content, "CancelBtn", {-190, -180}, CancelColor, "Cancel");
}

}  // namespace game
