#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../core/GameFixture.h"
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
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::SortingLayers::Reset();
    engine::TweenManager::Reset();
    engine::EventSystem::Reset();
    engine::ScriptedInput::Clear();
    engine::InputQueue::Clear();
    engine::UiSystem::Install();
    engine::RegisterAudioAssetLoaders();
    engine::RegisterRenderAssetLoaders();
    engine::Templates::ResetForTests();
    UITemplates::Register();
    DialogTable::Install();
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    engine::ScriptedInput::Clear();
    engine::TweenManager::Reset();
    GameFixture::TearDown();
    engine::Templates::ResetForTests();
    engine::SortingLayers::Reset();
  }

  // A headless renderer of a tenth of the reference screen, for screenshots.
  static std::unique_ptr<engine::Renderer> ShotRenderer() {
    engine::RenderSettings settings;
    settings.width = 108;
    settings.height = 192;
    settings.headless = true;
    return engine::Renderer::Create(settings);
  }

  ScreenManager& UIRoot() {
    engine::Templates::Instantiate(UITemplates::UIRootPath);
    return ScreenManager::Instance();
  }
};

}  // namespace game::testing
