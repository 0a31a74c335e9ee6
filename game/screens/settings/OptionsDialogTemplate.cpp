/*
 * Builds the settings dialog's object tree and stores in the dialog's fields the parts that Setup
 * later fills and wires. No tap handler is attached here, and the switch states and the Facebook
 * label are only starting values. Fields and objects are tied by these assignments, not by a
 * search for names.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/OptionsDialog.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Color OffColor{0.6f, 0.6f, 0.6f, 1.0f};
constexpr engine::Color FacebookColor{0.23f, 0.35f, 0.6f, 1.0f};
constexpr engine::Color ButtonColor{0.95f, 0.65f, 0.2f, 1.0f};

// A labelled toggle: the button, and the switch showing its green "on" or grey "off" face.
engine::Ref<Switcher> Toggle(engine::SceneObject& content, const char* name, const char* title, float y,
                             engine::Ref<UIButtonPro>& button) {
  // The title is used twice, as the label object's name and as its shown text.
  ViewBuilder::Label(content, title, {-200, y}, {360, 90}, 48, ViewBuilder::InkColor)->text = title;
  // The button's own colour is fully transparent; what the player sees are the On and Off
  // children, made the same 220 by 100 so that the visible face matches the button.
  button = ViewBuilder::Button(content, name, {200, y}, {220, 100}, engine::Color::white().WithAlpha(0.0f));
  // Sits on the button's own object, so the two share a lifetime; the tap handler added in Setup
  // keeps a raw pointer to this switch.
  engine::Ref<Switcher> view = button->sceneObject().AddComponent<Switcher>();
  engine::Ref<engine::SceneObject> on = ViewBuilder::Child(button->sceneObject(), "On", {}, {220, 100});
  on->AddComponent<engine::Image>()->color = ViewBuilder::ConfirmColor;
  ViewBuilder::Label(*on, "Label", {}, {200, 90}, 44, engine::Color::white())->text = "ON";
  engine::Ref<engine::SceneObject> off = ViewBuilder::Child(button->sceneObject(), "Off", {}, {220, 100});
  off->AddComponent<engine::Image>()->color = OffColor;
  ViewBuilder::Label(*off, "Label", {}, {200, 90}, 44, engine::Color::white())->text = "OFF";
  view->_on = on;
  view->_off = off;
  // Comes after both faces are assigned, so that the switch has them to work with. Setup puts the
  // stored state in place of this one when there is a user.
  view->SetIsOn(true);
  return view;
}

// The optional label pointer hands back the text component for a caller that must change the text
// later; here only the Facebook button asks for it.
engine::Ref<UIButtonPro> LabelledButton(engine::SceneObject& content, const char* name, const char* text,
                                        engine::Vector2 position, const engine::Color& color,
                                        engine::Ref<engine::Text>* label = nullptr) {
  engine::Ref<UIButtonPro> button = ViewBuilder::Button(content, name, position, {360, 110}, color);
  engine::Ref<engine::Text> written = ViewBuilder::Label(button->sceneObject(), "Label", {}, {340, 100}, 42, engine::Color::white());
  written->text = text;
  if (label != nullptr) *label = written;
  return button;
}

}  // namespace

void OptionsDialog::BuildTemplate(engine::SceneObject& root) {
  ViewBuilder::DialogRoot(root);
  engine::Ref<OptionsDialog> dialog = root.AddComponent<OptionsDialog>();
  dialog->_dialogId = DialogID_OptionsDialog;

  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {880, 1100});
  content->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  ViewBuilder::Label(*content, "Title", {0, 470}, {700, 90}, 60, ViewBuilder::InkColor)->text = "Settings";
  dialog->CloseBtn = ViewBuilder::Button(*content, "CloseBtn", {390, 500}, {100, 100}, ViewBuilder::CloseColor);
  ViewBuilder::Label(dialog->CloseBtn->sceneObject(), "Label", {}, {90, 90}, 52, engine::Color::white())->text.assign(1, 'X');

  // One call fills two fields: the switch is returned and the button is written through the last
  // argument. The rows at 330 and 190 are 140 apart, which leaves 40 between buttons 100 high.
  dialog->_soundSwitch = Toggle(*content, "SoundBtn", "Sound", 330, dialog->_soundButton);
  dialog->_musicSwitch = Toggle(*content, "MusicBtn", "Music", 190, dialog->_musicButton);
  // "Log In" stands until Setup writes the label that fits the account's binding.
  dialog->FaceBookLoginButton =
      LabelledButton(*content, "FaceBookLoginButton", "Log In", {-200, 20}, FacebookColor, &dialog->_faceBookStateText);
  dialog->SaveLoadButton = LabelledButton(*content, "SaveLoadButton", "Data Recovery", {200, 20}, ButtonColor);
  // Placed below the Facebook and recovery buttons; when Setup hides those, it moves this one to
  // FeedbackPositionWithoutFacebook.
  dialog->FeedbackButton = LabelledButton(*content, "FeedbackButton", "Feedback", {0, -140}, ButtonColor);
  // A child of the feedback button, so it moves along when Setup repositions that button.
  engine::Ref<engine::SceneObject> dot = ViewBuilder::Child(dialog->FeedbackButton->sceneObject(), "RedDot", {170, 45}, {40, 40});
  dot->AddComponent<engine::Image>()->color = ViewBuilder::CloseColor;
  dialog->_feedbackRedDot = dot;
  // This text and the version below stay unwritten here; Setup fills them in.
  dialog->_userIdText = ViewBuilder::Label(*content, "UserId", {0, -330}, {800, 60}, 36, ViewBuilder::InkColor);
  dialog->_versionText = ViewBuilder::Label(*content, "Version", {0, -400}, {800, 60}, 36, ViewBuilder::InkColor);
}

}  // namespace game
