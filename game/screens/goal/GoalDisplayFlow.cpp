/*
 * Creates one goal HUD for each map screen, fills it and points the map's new-goal hook at it.
 * Both the map and the HUD are remembered, so a repeated ready call on the same map does nothing
 * while its HUD lives.
 */
#include "game/screens/goal/GoalDisplayFlow.h"

#include "engine/templates/Templates.h"
#include "game/map/MapHudHooks.h"
#include "game/map/MapScreen.h"
#include "game/screens/goal/GoalDisplay.h"
#include "game/ui/ScreenManager.h"

namespace game {

void GoalDisplayFlow::OnScreensReady() {
  ScreenManager* screens = Screens();
  engine::Ref<ScreenBase> screen = screens ? screens->MapScreen() : engine::Ref<ScreenBase>();
  auto* map = dynamic_cast<MapScreen*>(screen.Get());
  // A map screen keeps its goal HUD until the screens are built anew.
  if (!map || (_display && _map.Get() == map)) {
    return;
  }
  _map = engine::Ref<MapScreen>(map);
  engine::Ref<engine::SceneObject> view =
      engine::Templates::Instantiate(GoalDisplay::TemplatePath, engine::Ref<engine::SceneObject>(&map->sceneObject()));
  _display = view ? view->GetComponent<GoalDisplay>() : engine::Ref<GoalDisplay>();
  if (!_display) {
    return;
  }
  map->_goalDisplayView = view;
  _display->StepUp();
  // Each new HUD replaces the hook, which checks its ref because it can outlast the view.
  MapHudHooks::Current().TryShowFirstNewGoalDialog = [display = _display] {
    if (display) {
      display->TryShowFirstNewGoalDialog();
    }
  };
}

}  // namespace game
