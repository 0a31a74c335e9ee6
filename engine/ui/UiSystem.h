#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;
class Renderer;
class SceneObject;
class SortedRenderer;

// What a pointer hit: the graphic, and whether the canvas groups above it let it interact.
struct RaycastHit {
  Ref<Graphic> graphic;
  bool interactable = true;
};

// The canvases' draw and hit order, drawing, and the frame hooks of the UI layer.
// Order: sort units (root canvases, canvases with overrideSorting, sorted renderers) by
// sorting layer rank, then sorting order, then hierarchy order; inside a unit, graphics in
// hierarchy order. Hits go the other way: the top-most graphic first.
class UiSystem {
 public:
  struct DrawItem {
    Graphic* graphic = nullptr;
    SortedRenderer* sorted = nullptr;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels, y up
    Matrix4x4 worldToScreen;
    Matrix4x4 localToWorld;  // of the graphic, found on the way down the tree
  };

  // Adds the frame hooks once: SDL and scripted input dispatched in Input, tweens and audio
  // sources in Animation, canvas fitting in Layout, drawing with
  // the main renderer in Render.
  static void Install();

  // Makes the renderer the frame loop draws with (a window where there is a display unless
  // asked headless), and installs the hooks. Null when not even an off-screen target can be made.
  static std::unique_ptr<Renderer> Open(const RenderSettings& settings);

  // The visible graphics in draw order, in a list reused by the next Collect.
  static const std::vector<DrawItem>& Collect();
  // A frame of the draw list (collected now when none is given): only what changed since the
  // renderer's last frame is drawn again.
  static void Render(Renderer& renderer, const Color& clearColor = Color::black());
  static void Render(Renderer& renderer, const std::vector<DrawItem>& items, const Color& clearColor = Color::black());
  static void FitCanvases();
  // Hit-test targets under a screen point, top-most first.
  static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
  static RaycastHit Raycast(Vector2 screenPoint);

  // Screen pixels (y up) to a renderer's device pixels (y down), for a renderer of any size.
  static Matrix4x4 ScreenToDevice(const Renderer& renderer);
};

}  // namespace engine
