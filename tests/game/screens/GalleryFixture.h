#pragma once

#include <memory>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"
#include "tests/game/services/ShippedGameFixture.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The shipped game's first chapter with the interface root, its screens and HUD built as the
// boot builds them, and a small renderer for pictures.
class GalleryFixture : public ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    UiTestFixture::InstallUi();
    CharacterScreen::RegisterTemplates();
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    manager = &ScreenManager::Instance();
    TaskManager::CreateTask(manager->RebuildScreens())->Start();
    engine::Application::RunFrames(3);
    manager->AfterScreensInited();
    renderer = UiTestFixture::ShotRenderer(4);
  }
  void TearDown() override {
    renderer.reset();
    UiTestFixture::UninstallUiBeforeEngine();
    ShippedGameFixture::TearDown();
    UiTestFixture::UninstallUiAfterEngine();
  }

  // A picture of the screen as it is now, saved under the name in the temporary folder.
  engine::PixelImage Shot(const char* name) {
    engine::Application::RunFrames(2);
    return UiTestFixture::Shoot(*renderer, name);
  }
  // Lets the dialogs' open and close animations run out.
  static void Settle() { engine::Application::RunFrames(10); }

  ScreenManager* manager = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace game::testing
