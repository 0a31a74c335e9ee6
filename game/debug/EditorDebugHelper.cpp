/*
 * Registers the debug scene with its templates and loads it when a sign-in answer arrives in debug
 * mode. Registration only stores the builders; the objects are made when the scene loads, so
 * RegisterDebugScene has to run before LoadDebugScene. The scene builder also joins the separate
 * templates by giving the GM button the dialog it opens.
 */
#include "game/debug/EditorDebugHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DebugManager.h"
#include "game/debug/ConsoleView.h"
#include "game/debug/GMButton.h"
#include "game/debug/GMCommandInputDialog.h"
#include "game/debug/GMCommandItem.h"
#include "game/debug/simulator/Simulator.h"

namespace game {
namespace {

// Above every layer of the game's screens.
constexpr const char* DebugLayerName = "Guide";
// The order within the sorting layer, high so that the debug canvas draws over lower orders there.
constexpr int DebugSortingOrder = 1000;

}  // namespace

void EditorDebugHelper::RegisterDebugScene() {
  engine::Templates::Register(ConsoleView::TemplatePath, &ConsoleView::BuildTemplate);
  engine::Templates::Register(GMCommand::GMCommandInputDialog::TemplatePath, &GMCommand::GMCommandInputDialog::BuildTemplate);
  engine::Templates::Register(GMCommand::GMCommandItem::TemplatePath, &GMCommand::GMCommandItem::BuildTemplate);
  engine::Templates::Register(GMButton::TemplatePath, &GMButton::BuildTemplate);
  engine::SceneManager::Register(DebugSceneName, [](engine::Scene&) {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("DebugCanvas");
    engine::RectTransform::Of(*canvas)->Stretch();
    engine::Ref<engine::Canvas> layer = canvas->AddComponent<engine::Canvas>();
    layer->sortingLayerName = DebugLayerName;
    layer->sortingOrder = DebugSortingOrder;
    // Instantiate's result is tested before use, so a console that was not made leaves the rest of
    // the scene to be built.
    if (engine::Ref<engine::SceneObject> console = engine::Templates::Instantiate(ConsoleView::TemplatePath, canvas)) {
      console->SetActive(DebugManager::Instance().IsLogEvent());
    }
    engine::Ref<engine::SceneObject> panel = engine::Templates::Instantiate(GMCommand::GMCommandInputDialog::TemplatePath, canvas);
    // Closed until the hidden button opens it; its first start runs "status".
    if (panel) {
      panel->SetActive(false);
    }
    if (engine::Ref<engine::SceneObject> button = engine::Templates::Instantiate(GMButton::TemplatePath, canvas)) {
      // The button and the panel come from separate templates, so this is where they meet. The
      // panel may be null; GMButton tests it before use.
      button->GetComponent<GMButton>()->CommandEnterDialog = panel;
    }
    engine::SceneObject::Create("Simulator")->AddComponent<Simulate::Simulator>();
  });
}

void EditorDebugHelper::OnLoadingComplete(bool) {
  if (DebugManager::Instance().IsDebug()) {
    StartRoutine(LoadDebugScene());
  }
}

engine::Routine EditorDebugHelper::LoadDebugScene() {
  // Sign-in can answer more than once; a scene that is already there is not loaded a second time.
  if (engine::SceneManager::GetSceneByName(DebugSceneName)) {
    co_return;
  }
  if (auto load = engine::SceneManager::LoadSceneAsync(DebugSceneName)) {
    co_await load;
    engine::Log::Info("[EditorDebugHelper] debug scene loaded");
  }
}

}  // namespace game
