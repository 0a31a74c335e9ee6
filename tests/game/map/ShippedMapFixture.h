#pragma once

#include "game/map/MapScreen.h"
#include "game/map/MapTemplates.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/services/TimedServicesFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The map over the shipped content: season 1 of the main town, or the Donut town.
class ShippedMapFixture : public TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    UiTestFixture::InstallUi();
    MapTemplates::Register();
  }
  void TearDown() override {
    UiTestFixture::UninstallUiBeforeEngine();
    TimedServicesFixture::TearDown();
    UiTestFixture::UninstallUiAfterEngine();
  }

  MapScreen& BuildMap() {
    map = InstantiateMap();
    return *map;
  }

  engine::Ref<MapScreen> map;
};

}  // namespace game::testing
