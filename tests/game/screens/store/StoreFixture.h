#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "game/economy/BusinessService.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/screens/deal/DealTemplates.h"
#include "game/screens/store/StoreTemplates.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"
#include "tests/game/services/TimedServicesFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The timed services over the shipped game with the interface root and the store's templates,
// for the store's tests and pictures.
class StoreFixture : public TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    UiTestFixture::InstallUi();
    StoreTemplates::Register();
    CharacterScreen::RegisterTemplates();
    DealTemplates::Register();
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    manager = &ScreenManager::Instance();
    renderer = UiTestFixture::ShotRenderer(4);
  }
  void TearDown() override {
    renderer.reset();
    UiTestFixture::UninstallUiBeforeEngine();
    TimedServicesFixture::TearDown();
    UiTestFixture::UninstallUiAfterEngine();
  }

  // One business on the map that collects by itself, so a time skip earns cash.
  void EarnWhileAway() {
    SetCash(1e12);
    Business& business = *BusinessService::Instance().ActiveBusinessesInMap().front();
    ASSERT_TRUE(business.Build());
    user->UnlockUpgradeable(UpgradeableType::Character, business.GetAutoCollectInfo().AutoCollectCharacterId());
    business.UnlockAutoCollect();
    ASSERT_GT(BusinessService::Instance().BusinessesPerSecondRevenue(), 0);
  }
  // The open dialog of the id once its open animation has played.
  template <class T>
  T* Dialog(DialogID id) {
    engine::Application::RunFrames(20);
    return manager->GetDialog<T>(id);
  }
  // A quarter-size picture of the screen, saved in the temporary folder under the name.
  engine::PixelImage Shot(const char* name) { return UiTestFixture::Shoot(*renderer, name); }

  ScreenManager* manager = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace game::testing
