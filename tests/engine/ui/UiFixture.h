#pragma once

#include <memory>

#include "../EngineFixture.h"
#include "engine/input/InputQueue.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// A root canvas on the 1080 x 1920 reference screen, drawn by a headless renderer a tenth of
// that size, so one device pixel is ten canvas pixels.
class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    SortingLayers::Reset();
    TweenManager::Reset();
    RenderSettings settings;
    settings.width = 108;
    settings.height = 192;
    settings.headless = true;
    renderer = Renderer::Create(settings);
    canvasObject = SceneObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->FitToScreen();
  }
  void TearDown() override {
    TweenManager::Reset();
    SortingLayers::Reset();
    EngineFixture::TearDown();
    renderer.reset();
  }

  // Pointer events through the UI, from a clean event system and no queued input.
  static void InstallPointerInput() {
    UiSystem::Install();
    EventSystem::Reset();
    ScriptedInput::Clear();
    InputQueue::Clear();
  }

  // A centred-anchor image of a colour: its rect spans (x, y) .. (x + w, y + h) in screen
  // pixels measured from the bottom left.
  Ref<Image> AddImage(const char* name, const Ref<SceneObject>& parent, float x, float y, float w, float h, const Color& color) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = RectTransform::Of(*object);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    Ref<Image> image = object->AddComponent<Image>();
    image->color = color;
    return image;
  }

  // A rect mask spanning (x, y) .. (x + w, y + h) in screen pixels from the bottom left.
  Ref<SceneObject> AddMask(const char* name, const Ref<SceneObject>& parent, float x, float y, float w, float h) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = RectTransform::Of(*object);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    object->AddComponent<RectMask>();
    return object;
  }

  PixelImage Draw() {
    UiSystem::Render(*renderer, Color::black());
    return renderer->Capture();
  }

  // Device pixels of a colour inside a device rectangle, and in all.
  static int Count(const PixelImage& image, const Color& c, int x0 = 0, int y0 = 0, int x1 = 1 << 20, int y1 = 1 << 20) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
        n += image.GetPixel(x, y) == c ? 1 : 0;
      }
    }
    return n;
  }

  std::unique_ptr<Renderer> renderer;
  Ref<SceneObject> canvasObject;
  Ref<Canvas> canvas;
};

}  // namespace engine::testing
