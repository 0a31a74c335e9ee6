/*
 * Runs the hidden button that opens the GM console. OnStart wires the tap handler and sets what is
 * visible, taps then add to one counter, and once that passes the limit a tap reveals the button
 * and toggles the dialog.
 */
#include "game/debug/GMButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DebugManager.h"
#include "game/debug/ConsoleService.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Vector2 ButtonSize{120, 120};
constexpr float TopOffset = 170;
constexpr engine::Color Transparent{0, 0, 0, 0};

}  // namespace

void GMButton::OnStart() {
  if (_button) {
    // Clearing first keeps a single handler, so one tap is not counted by two.
    _button->onClick.Clear();
    _button->onClick.Add([this] { OnClickDebugButton(); });
  }
  ShowButton(false);
  if (CommandEnterDialog) {
    CommandEnterDialog->SetActive(false);
  }
  if (DebugManager::Instance().IsLogEvent()) {
    ConsoleService::ShowView();
  } else {
    ConsoleService::HideView();
  }
}

// Hiding changes only the colours. The object stays active, because it must still receive the taps
// that reveal it.
void GMButton::ShowButton(bool show) {
  if (_button && _button->_graphicImage) {
    _button->_graphicImage->color = show ? engine::Color::white() : Transparent;
  }
  if (_label) {
    _label->color = show ? ViewBuilder::InkColor : Transparent;
  }
}

void GMButton::OnClickDebugButton() {
  cliktimes += 1;
  engine::Log::Info("[GMButton] click times: " + std::to_string(cliktimes));
  // The counter reads 2 after the first tap and 20 after the tenth. The eleventh makes it 21,
  // which passes the limit of 20.
  if (cliktimes <= LIMIT_CLICK_TIMES) {
    cliktimes += 1;
    return;
  }
  ShowButton(true);
  if (!CommandEnterDialog) {
    return;
  }
  const bool open = !CommandEnterDialog->activeSelf();
  engine::Log::Info(open ? "[GMButton] open debug view" : "[GMButton] close debug view");
  CommandEnterDialog->SetActive(open);
}

void GMButton::BuildTemplate(engine::SceneObject& root) {
  // At the left edge under the cash bar, where the map has no building.
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(root);
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
  // Measured from the top-left corner, so a negative y moves the button down.
  rect->anchoredPosition = {0, -TopOffset};
  rect->sizeDelta = ButtonSize;
  engine::Ref<GMButton> button = root.AddComponent<GMButton>();
  button->_button = ViewBuilder::Button(root, "Button", {}, ButtonSize, engine::Color::white());
  button->_label = ViewBuilder::Label(button->_button->sceneObject(), "Label", {}, ButtonSize, 48, ViewBuilder::InkColor, "GM");
}

}  // namespace game
