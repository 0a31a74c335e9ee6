#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "../ui/UiFixture.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

// A UI fixture whose main renderer shows a window: the window found, the UI installed and no
// input waiting. A suite's SetUp names the display, then opens the window.
class WindowedUiFixture : public UiFixture {
 protected:
  void OpenWindow(const RenderSettings& settings) {
    windowed_ = Renderer::Create(settings);
    ASSERT_TRUE(windowed_ && windowed_->hasWindow());
    Renderer::SetMain(windowed_.get());
    for (Uint32 id = 1; id < 64 && window_ == nullptr; ++id) {
      window_ = SDL_GetWindowFromID(id);
    }
    ASSERT_NE(window_, nullptr);
    UiSystem::Install();
    EventSystem::Reset();
    InputQueue::Clear();
  }
  void TearDown() override {
    EventSystem::Reset();
    windowed_.reset();
    UiFixture::TearDown();
  }

  std::unique_ptr<Renderer> windowed_;
  SDL_Window* window_ = nullptr;
};

}  // namespace engine::testing
