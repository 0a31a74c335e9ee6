/*
 * Reads a typed line, runs it through GMMoudle and lists the reply as a history row. The confirm
 * button, the submit key and the first start share one path, InvokeGMCommand, which takes its line
 * from the input field. BuildTemplate makes the parts and stores their references, and OnStart
 * looks up a missing field or button and attaches the handlers.
 */
#include "game/debug/GMCommandInputDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/debug/GMCommandItem.h"
#include "game/debug/GMMoudle.h"
#include "game/ui/ViewBuilder.h"

namespace game::GMCommand {
namespace {

constexpr engine::Vector2 PanelSize{1000, 1100};
constexpr engine::Vector2 HistorySize{960, 840};
constexpr engine::Color PanelColor{0.08f, 0.09f, 0.11f, 0.92f};
constexpr engine::Color HistoryColor{0.0f, 0.0f, 0.0f, 0.5f};

}  // namespace

void GMCommandInputDialog::OnStart() {
  if (!_commandInput) {
    _commandInput = sceneObject().GetComponentInChildren<engine::InputField>(true);
  }
  if (!_commandConfirm) {
    _commandConfirm = sceneObject().GetComponentInChildren<UIButtonPro>(true);
  }
  if (_commandConfirm) {
    _commandConfirm->onClick.Clear();
    _commandConfirm->onClick.Add([this] { InvokeGMCommand(); });
  }
  if (_commandInput) {
    _commandInput->onSubmit.Clear();
    // The submitted text is ignored, since InvokeGMCommand reads the same field for both triggers.
    _commandInput->onSubmit.Add([this](const std::string&) { InvokeGMCommand(); });
  }
  if (isFirstEnter && _commandInput) {
    _commandInput->SetText("status");
    InvokeGMCommand();
    isFirstEnter = false;
  }
}

void GMCommandInputDialog::InvokeGMCommand() {
  if (!_commandInput) {
    return;
  }
  // Copied before the call: the row needs the line later, when the command may have removed the
  // field.
  const std::string line = _commandInput->text();
  const std::string reply = GMMoudle::Instance().Call(line);
  engine::Log::Info("GMCommand: " + reply);
  // An unknown command is logged but adds no row. CommandRoot is tested after the call because the
  // command may have removed it.
  if (reply != GMMoudle::NotFound && CommandRoot) {
    if (engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(GMCommandItem::TemplatePath, CommandRoot)) {
      engine::Transform::Of(*row)->SetAsFirstSibling();
      if (engine::Ref<GMCommandItem> item = row->GetComponent<GMCommandItem>()) {
        item->Init(line, reply);
      }
      // Runs after Init, which sets the row's height; an earlier rebuild would place the rows by
      // the template's height.
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransform::Of(*CommandRoot));
    }
  }
  // The command may have closed the console with its scene.
  if (_commandInput) {
    _commandInput->SetText("");
  }
}

void GMCommandInputDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(root);
  rect->anchoredPosition = {0, 100};
  rect->sizeDelta = PanelSize;
  root.AddComponent<engine::Image>()->color = PanelColor;
  engine::Ref<GMCommandInputDialog> dialog = root.AddComponent<GMCommandInputDialog>();
  ViewBuilder::Label(root, "Title", {0, PanelSize.y / 2 - 50}, {PanelSize.x - 40, 70}, 44, engine::Color::white(), "GM");
  dialog->_commandInput = ViewBuilder::InputField(root, "CommandInput", {-110, 400}, {740, 100}, 40, "help");
  dialog->_commandConfirm = ViewBuilder::TextButton(root, "CommandConfirm", {380, 400}, {180, 100}, ViewBuilder::ConfirmColor, "OK");

  // At y -110 and 840 high, the history reaches from -530 to 310. That keeps it below the input
  // row, which ends at 350, and inside the panel, whose lower edge is at -550.
  engine::Ref<engine::SceneObject> history = ViewBuilder::Child(root, "History", {0, -110}, HistorySize);
  history->AddComponent<engine::Image>()->color = HistoryColor;
  // The list does not scroll, so the mask cuts off older rows that run past the bottom.
  history->AddComponent<engine::RectMask>();
  engine::Ref<engine::SceneObject> list = ViewBuilder::Child(*history, "CommandRoot", {}, {});
  // Insets of 10 on both sides leave 960 - 20 = 940, the row width used by GMCommandItem.
  engine::RectTransform::Of(*list)->Stretch(10, 10, 10, 10);
  engine::Ref<engine::VerticalLayoutGroup> layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  dialog->CommandRoot = list;
}

}  // namespace game::GMCommand
