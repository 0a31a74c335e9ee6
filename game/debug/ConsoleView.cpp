/*
 * Shows the tracking console's text in a label and hands its clear button to the console service.
 * The template builder lays a panel, the label and the button on a root object; afterwards text
 * comes in through UpdateView, and a tap goes out through Clear to FinishLog, so the view keeps no
 * log of its own.
 */
#include "game/debug/ConsoleView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/ConsoleService.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Color PanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color InkColor{0.75f, 1.0f, 0.75f, 1.0f};
constexpr float ConsoleFontSize = 20.0f;
constexpr engine::Vector2 ClearButtonSize{170.0f, 70.0f};
constexpr float Margin = 16.0f;

}  // namespace

void ConsoleView::OnCreate() {
  if (engine::Ref<engine::Text> label = Label()) {
    label->sceneObject().SetActive(true);
  }
}

engine::Ref<engine::Text> ConsoleView::Label() {
  // The search takes inactive children too, so OnCreate can find a label that is switched off and
  // turn it on.
  if (!ConsoleItem) {
    ConsoleItem = sceneObject().GetComponentInChildren<engine::Text>(true);
  }
  return ConsoleItem;
}

void ConsoleView::UpdateView(const std::string& text) {
  if (engine::Ref<engine::Text> label = Label()) {
    label->text = text;
  }
}

void ConsoleView::Clear() { ConsoleService::FinishLog(); }

void ConsoleView::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Image> panel = root.AddComponent<engine::Image>();
  panel->color = PanelColor;
  // The game beneath stays playable while the console shows.
  panel->raycastTarget = false;
  engine::Ref<ConsoleView> view = root.AddComponent<ConsoleView>();
  view->ConsoleItem = ViewBuilder::Label(root, "ConsoleItem", {}, {}, ConsoleFontSize, InkColor);
  view->ConsoleItem->alignment = engine::TextAnchor::UpperLeft;
  // Logged text may hold angle brackets; with rich text off they show as written.
  view->ConsoleItem->richText = false;
  // The last inset is 16 + 70 = 86, which starts the text below the clear button.
  engine::RectTransform::Of(view->ConsoleItem->sceneObject())->Stretch(Margin, Margin, Margin, Margin + ClearButtonSize.y);

  engine::Ref<UIButtonPro> clear =
      ViewBuilder::TextButton(root, "Clear", {}, ClearButtonSize, ViewBuilder::CloseColor, "Clear");
  engine::Ref<engine::RectTransform> clearRect = engine::RectTransform::Of(clear->sceneObject());
  clearRect->anchorMin = clearRect->anchorMax = clearRect->pivot = {1.0f, 1.0f};
  clear->onClick.Add([view] {
    if (view) {
      view->Clear();
    }
  });
}

}  // namespace game
