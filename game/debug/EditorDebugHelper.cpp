#include "game/debug/EditorDebugHelper.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/debug/ConsoleView.h"
#include "game/debug/simulator/Simulator.h"
#include "game/core/DebugManager.h"
#include "game/ui/UIButtonPro.h"

namespace game {
namespace {

// Above every layer of the game's screens.
constexpr const char* DebugLayerName = "Guide";
constexpr int DebugSortingOrder = 1000;
constexpr engine::Color PanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color InkColor{0.75f, 1.0f, 0.75f, 1.0f};
constexpr engine::Color ClearColor{0.85f, 0.25f, 0.2f, 1.0f};
constexpr float ConsoleFontSize = 20.0f;
constexpr engine::Vector2 ClearButtonSize{120.0f, 56.0f};

engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const char* name) {
  return engine::SceneObject::Create(name, engine::Ref<engine::SceneObject>(&parent));
}

void BuildConsoleView(engine::SceneObject& canvas) {
  engine::Ref<engine::SceneObject> root = Child(canvas, "consoleView");
  engine::RectTransform::Of(*root)->Stretch();
  engine::Ref<engine::Image> panel = root->AddComponent<engine::Image>();
  panel->color = PanelColor;
  // The game beneath stays playable while the console shows.
  panel->raycastTarget = false;

  engine::Ref<engine::SceneObject> label = Child(*root, "ConsoleItem");
  engine::RectTransform::Of(*label)->Stretch(16, 16, 16, 16 + ClearButtonSize.y);
  engine::Ref<engine::Text> text = label->AddComponent<engine::Text>();
  text->fontSize = ConsoleFontSize;
  text->color = InkColor;

  engine::Ref<engine::SceneObject> clear = Child(*root, "Clear");
  engine::Ref<engine::RectTransform> clearRect = engine::RectTransform::Of(*clear);
  clearRect->anchorMin = clearRect->anchorMax = clearRect->pivot = {1.0f, 1.0f};
  clearRect->sizeDelta = ClearButtonSize;
  engine::Ref<engine::Image> clearImage = clear->AddComponent<engine::Image>();
  clearImage->color = ClearColor;
  engine::Ref<UIButtonPro> button = clear->AddComponent<UIButtonPro>();
  button->_graphicImage = clearImage;
  engine::Ref<engine::SceneObject> clearLabel = Child(*clear, "Label");
  engine::RectTransform::Of(*clearLabel)->Stretch();
  engine::Ref<engine::Text> clearText = clearLabel->AddComponent<engine::Text>();
  clearText->text = "Clear";
  clearText->fontSize = ConsoleFontSize;
  clearText->alignment = engine::TextAnchor::MiddleCenter;

  engine::Ref<ConsoleView> view = root->AddComponent<ConsoleView>();
  view->ConsoleItem = text;
  button->onClick.Add([view] {
    if (view) {
      view->Clear();
    }
  });
  root->SetActive(DebugManager::Instance().IsLogEvent());
}

}  // namespace

void EditorDebugHelper::RegisterDebugScene() {
  engine::SceneManager::Register(DebugSceneName, [](engine::Scene&) {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("DebugCanvas");
    engine::RectTransform::Of(*canvas)->Stretch();
    engine::Ref<engine::Canvas> layer = canvas->AddComponent<engine::Canvas>();
    layer->sortingLayerName = DebugLayerName;
    layer->sortingOrder = DebugSortingOrder;
    BuildConsoleView(*canvas);
    engine::SceneObject::Create("Simulator")->AddComponent<Simulate::Simulator>();
  });
}

void EditorDebugHelper::OnLoadingComplete(bool) {
  if (DebugManager::Instance().IsDebug()) {
    StartRoutine(LoadDebugScene());
  }
}

engine::Routine EditorDebugHelper::LoadDebugScene() {
  if (engine::SceneManager::GetSceneByName(DebugSceneName)) {
    co_return;
  }
  if (auto load = engine::SceneManager::LoadSceneAsync(DebugSceneName)) {
    co_await load;
  }
}

}  // namespace game
