#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/map/BusinessItem.h"
#include "game/map/MapScreen.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapTemplates.h"
#include "game/map/MapTower.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The map screen of the current businesses under a canvas fitted to the reference screen.
inline engine::Ref<MapScreen> InstantiateMap() {
  engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>()->FitToScreen();
  engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(UITemplates::MapScreenPath, canvas);
  engine::Ref<MapScreen> screen = object->GetComponent<MapScreen>();
  screen->Initialize();
  engine::Application::StepFrame();
  return screen;
}

// A player with `businessCount` map businesses of the worked kind and the UI templates with the
// map's; BuildMap makes the map screen under a canvas fitted to the reference screen.
class MapFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    UiTestFixture::InstallUi();
    MapTemplates::Register();
  }
  void TearDown() override {
    UiTestFixture::UninstallUiBeforeEngine();
    EconomyFixture::TearDown();
    UiTestFixture::UninstallUiAfterEngine();
  }

  void UseBusinesses(int businessCount) {
    config.businesses.clear();
    config.season.clear();
    for (int id = 1; id <= businessCount; ++id) {
      config.businesses.push_back(WorkedBusiness(id));
      config.season.push_back(WorkedSeasonEntry(id));
    }
  }

  MapScreen& BuildMap(int businessCount) {
    UseBusinesses(businessCount);
    Start();
    return BuildMapOfCurrentBusinesses();
  }

  MapScreen& BuildMapOfCurrentBusinesses() {
    map = InstantiateMap();
    return *map;
  }

  // Frames enough for the build effect: the scroll, a pause and the picture's flash.
  static constexpr int BuildEffectFrames = 90;

  BusinessItem& Site(int index) { return *map->MapScreenBusinessPanel()->GetBusinessItemByIndex(index); }

  engine::Ref<MapScreen> map;
};

}  // namespace game::testing
