// A UI frame of 2,000 elements: 1,500 images (a tenth sliced, a tenth filled), 400 labels and
// 100 animated badges in a grid, 500 endless tweens. Update = tweens, animators, layout and
// the draw-order pass; render = drawing that draw list into the 1080 x 1920 software target.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr int kElements = 2000;
// The step is fixed, not measured, so each run goes through the same animation times however fast
// the machine is.
constexpr float kFrame = 1.0f / 30.0f;

// A looping pulse of the badge's own object (path ""). Keys have no tangents, so the scale runs in
// straight lines: 1.05 at 0.25 s, 1.1 at 0.5 s and back to 1 at 1 s, which is 30 steps of kFrame.
constexpr const char* kBadge = R"({"states": [{"name": "Pulse", "clip": "pulse"}],
  "clips": [{"name": "pulse", "length": 1, "loop": true,
             "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.5, 1.1], [1, 1]]},
                        {"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 1.1], [1, 1]]}]}]})";

// The scene and renderer that the benchmarks below share in form, built anew for each run. Update
// must come before the first Render, because items is null until then. The global tween and
// application state is reset on both ends, so two of these must not live at the same time.
struct UiFrame {
  std::unique_ptr<Renderer> renderer;
  Ref<GridLayoutGroup> grid;
  std::vector<Ref<Animator>> animators;
  const std::vector<UiSystem::DrawItem>* items = nullptr;  // this frame's draw list

  UiFrame() {
    Application::ResetForTests();
    TweenManager::Reset();
    TweenManager::SetCapacity(1000, 100);
    RenderSettings settings;
    settings.headless = true;
    renderer = Renderer::Create(settings);

    PixelImage pixels(32, 32, Color::white());
    pixels.FillRect(0, 0, 32, 4, Color::grey());
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(pixels, "panel"));
    // Borders of 8 on a 32 x 32 texture leave a 16 x 16 centre for the sliced images. All images
    // share this one sprite.
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 8;
    std::string error;
    std::shared_ptr<const AnimatorController> badge = AnimatorController::FromText(kBadge, error);

    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    Ref<SceneObject> content = SceneObject::Create("Grid", canvas);
    RectTransform::Of(*content)->Stretch();
    grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {24, 24};
    grid->spacing = {2, 2};
    // The remainders of i choose the mix: i % 5 == 4 makes 400 labels, the other 1,600 cells get
    // an image. Sliced and filled images fall on odd i, badges and fades on even i, so no image
    // has both a special type and an animation.
    for (int i = 0; i < kElements; ++i) {
      Ref<SceneObject> cell = SceneObject::Create("cell", content);
      RectTransform::Of(*cell);
      if (i % 5 == 4) {
        Ref<Text> label = cell->AddComponent<Text>();
        label->fontSize = 14;
        label->text = std::to_string(i % 100);
      } else {
        Ref<Image> image = cell->AddComponent<Image>();
        image->sprite = sprite;
        image->color = Color(0.2f + 0.1f * static_cast<float>(i % 8), 0.5f, 0.8f);
        if (i % 10 == 1) image->type = Image::Type::Sliced;
        if (i % 10 == 3) {
          image->type = Image::Type::Filled;
          image->fillMethod = Image::FillMethod::Radial360;
          image->fillAmount = 0.7f;
        }
        // One in 20 gives 100 badges. The fades take i % 4 == 2 less the labels among them (i % 20
        // == 14): 500 - 100 = 400 tweens.
        if (i % 20 == 0) {
          Ref<Animator> animator = cell->AddComponent<Animator>();
          animator->SetController(badge);
          animators.push_back(animator);
        } else if (i % 4 == 2) {
          // Endless, so the number of running tweens stays the same however many iterations are
          // timed.
          ObjectTweens::Fade(*image, 0.3f, 1.0f).SetLoops(-1, LoopType::Yoyo);
        }
      }
    }
    grid->CalculateLayout();
  }
  // The members are destroyed after this body, so the renderer still exists while the application
  // is reset.
  ~UiFrame() {
    TweenManager::Reset();
    Application::ResetForTests();
  }

  // The order matters: tweens and animators write their values first, then layout places the
  // cells, and the draw list is collected last so that it reflects this frame.
  void Update() {
    TweenManager::Update(kFrame, kFrame);
    // No frame loop runs here to call OnLateUpdate, so the animators are stepped by hand.
    for (const Ref<Animator>& a : animators) a->Step(kFrame);
    grid->CalculateLayout();
    UiSystem::FitCanvases();
    items = &UiSystem::Collect();
  }
  // Draws the list from the last Update without collecting again, which keeps the two costs apart.
  void Render() { UiSystem::Render(*renderer, *items); }
};

// Heap allocations since "before", divided by the iteration count through kAvgIterations: 600
// allocations in 200 iterations show as 3.
void CountAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_UiFrameUpdate(benchmark::State& state) {
  UiFrame frame;
  // One frame runs ahead of the count, so allocations made just on the first update stay out of
  // the figure.
  frame.Update();
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    frame.Update();
  }
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
  CountAllocations(state, before);
}
BENCHMARK(BM_UiFrameUpdate)->Unit(benchmark::kMillisecond);

// Nothing changed since the last frame: nothing is drawn again.
void BM_UiFrameRender(benchmark::State& state) {
  UiFrame frame;
  frame.Update();
  // The first drawing has no earlier frame to compare with, so it is done before timing.
  frame.Render();
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    frame.Render();
    benchmark::DoNotOptimize(frame.renderer->drawCalls());
  }
  state.counters["drawCalls"] = frame.renderer->drawCalls();
  CountAllocations(state, before);
}
BENCHMARK(BM_UiFrameRender)->Unit(benchmark::kMillisecond);

// Each frame the tweens fade 400 images and the animators pulse 100 badges: a quarter of the
// elements change (target: median under 4 ms). Only the drawing is timed.
void BM_UiFrameRenderQuarterChanging(benchmark::State& state) {
  UiFrame frame;
  frame.Update();
  frame.Render();
  double redrawn = 0;
  for (auto _ : state) {
    // The update has to run in each iteration to change the picture, but its time is left out.
    state.PauseTiming();
    frame.Update();
    state.ResumeTiming();
    frame.Render();
    redrawn += static_cast<double>(frame.renderer->redrawn().area());
  }
  const double whole = static_cast<double>(frame.renderer->width()) * frame.renderer->height();
  // The mean redrawn area as a share of the target: 518,400 pixels a frame on 1080 x 1920
  // (2,073,600) gives 0.25.
  state.counters["redrawn share"] = redrawn / whole / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiFrameRenderQuarterChanging)->Unit(benchmark::kMillisecond);

// Every pixel drawn again each frame, as before frames were compared (for comparison).
void BM_UiFrameRenderWhole(benchmark::State& state) {
  UiFrame frame;
  frame.Update();
  for (auto _ : state) {
    // The clear is inside the timed loop, so its cost is part of the result.
    frame.renderer->Clear(Color::black());
    frame.Render();
  }
}
BENCHMARK(BM_UiFrameRenderWhole)->Unit(benchmark::kMillisecond);

}  // namespace
