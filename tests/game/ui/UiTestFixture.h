#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "engine/anim/AnimAssetLoaders.h"
#include "engine/audio/AudioAssetLoaders.h"
#include "engine/input/InputQueue.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/templates/Templates.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"
#include "game/app/DialogTable.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"

namespace game::testing {

// A clean game with the UI templates and the game's dialog table registered and the reference
// screen; UIRoot builds the interface root with its screen manager.
class UiTestFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    InstallUi();
  }
  void TearDown() override {
    UninstallUiBeforeEngine();
    GameFixture::TearDown();
    UninstallUiAfterEngine();
  }

 public:
  // The UI part of the set-up, for fixtures that start from another base.
  static void InstallUi() {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::SortingLayers::Reset();
    engine::TweenManager::Reset();
    engine::EventSystem::Reset();
    engine::ScriptedInput::Clear();
    engine::InputQueue::Clear();
    engine::UiSystem::Install();
    engine::RegisterAudioAssetLoaders();
    engine::RegisterRenderAssetLoaders();
    engine::RegisterAnimAssetLoaders();
    engine::Templates::ResetForTests();
    UITemplates::Register();
    DialogTable::Install();
  }
  static void UninstallUiBeforeEngine() {
    engine::EventSystem::Reset();
    engine::ScriptedInput::Clear();
    engine::TweenManager::Reset();
  }
  static void UninstallUiAfterEngine() {
    engine::Templates::ResetForTests();
    engine::SortingLayers::Reset();
  }

  // A headless renderer of a divisor-th of the reference screen, for screenshots.
  static std::unique_ptr<engine::Renderer> ShotRenderer(int divisor = 10) {
    engine::RenderSettings settings;
    settings.width = engine::Screen::kReferenceWidth / divisor;
    settings.height = engine::Screen::kReferenceHeight / divisor;
    settings.headless = true;
    return engine::Renderer::Create(settings);
  }
  // What the renderer draws now, also saved as a PNG of that name in the temporary folder to
  // look at.
  static engine::PixelImage Shoot(engine::Renderer& renderer, const char* name) {
    engine::UiSystem::Render(renderer, engine::Color::black());
    engine::PixelImage image = renderer.Capture();
    image.SavePng((std::filesystem::temp_directory_path() / name).string());
    return image;
  }
  // The same at a quarter of the reference size.
  static engine::PixelImage Screenshot(const char* name) { return Shoot(*ShotRenderer(4), name); }

protected:
  ScreenManager& UIRoot() {
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    return ScreenManager::Instance();
  }
};

}  // namespace game::testing
