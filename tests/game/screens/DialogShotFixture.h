#pragma once

#include <memory>

#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// The interface root over a small headless renderer, for pictures of dialogs built from their
// view templates in the dialog table.
class DialogShotFixture : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    renderer = ShotRenderer();
    manager = &UIRoot();
  }
  void TearDown() override {
    UiTestFixture::TearDown();
    renderer.reset();
  }
  // Opens the dialog and lets its open animation finish.
  template <class T>
  T* Open(DialogID id, const std::function<void(T&)>& init = {}) {
    T* dialog = manager->ShowDialogSync<T>(id, false, false, init);
    engine::Application::RunFrames(20);
    return dialog;
  }
  // Renders the screen into the temporary folder under the name, and counts the pixels of the
  // middle of the screen that differ from the black background.
  int Shot(const char* name) {
    const engine::PixelImage image = Shoot(*renderer, name);
    int drawn = 0;
    for (int y = 60; y < 132; ++y) {
      for (int x = 14; x < 94; ++x) {
        drawn += image.GetPixel(x, y) == engine::Color::black() ? 0 : 1;
      }
    }
    return drawn;
  }

  std::unique_ptr<engine::Renderer> renderer;
  ScreenManager* manager = nullptr;
};

}  // namespace game::testing
