#include "game/screens/bonus/FreebonusFlow.h"

#include "engine/templates/Templates.h"
#include "game/map/MapScreen.h"
#include "game/screens/bonus/FreebonusDisplay.h"
#include "game/ui/ScreenManager.h"

namespace game {

void FreebonusFlow::OnScreensReady() {
  ScreenManager* screens = Screens();
  engine::Ref<ScreenBase> screen = screens ? screens->MapScreen() : engine::Ref<ScreenBase>();
  auto* map = dynamic_cast<MapScreen*>(screen.Get());
  // A map screen keeps its bubble until the screens are built anew.
  if (!map || !map->_mapContent || (_display && _map.Get() == map)) {
    return;
  }
  _map = engine::Ref<MapScreen>(map);
  // On the map's content, so that it scrolls with the places it sits at.
  engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(
      FreebonusDisplay::TemplatePath, engine::Ref<engine::SceneObject>(&map->_mapContent->sceneObject()));
  _display = view ? view->GetComponent<FreebonusDisplay>() : engine::Ref<FreebonusDisplay>();
  if (_display) {
    _display->InitFreebonusLocations();
    _display->TryShowDIsplay();
  }
}

}  // namespace game
