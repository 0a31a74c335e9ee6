// The render target of the reference resolution: creating it, presenting frames in a window,
// and whole frames of a screen where nothing moves (the window ones only under a display, for
// example xvfb-run; skipped headless).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

void BM_CreateRenderTarget(benchmark::State& state) {
  RenderSettings settings;
  settings.headless = true;
  for (auto _ : state) {
    std::unique_ptr<Renderer> renderer = Renderer::Create(settings);
    benchmark::DoNotOptimize(renderer->width());
  }
}
BENCHMARK(BM_CreateRenderTarget)->Unit(benchmark::kMillisecond);

std::unique_ptr<Renderer> Windowed(benchmark::State& state) {
  RenderSettings settings;
  std::unique_ptr<Renderer> renderer = Renderer::Create(settings);
  if (!renderer->hasWindow()) {
    state.SkipWithError("no display");
    return nullptr;
  }
  return renderer;
}

void DrawCell(Renderer& renderer, float x, const Color& color) {
  const Vector2 corners[4] = {{x, 100}, {x + 24, 100}, {x + 24, 124}, {x, 124}};
  renderer.DrawQuad(nullptr, corners, color, Rect(0, 0, 1, 1));
}

// A frame in which nothing was drawn since the last present (target: under 0.2 ms).
void BM_PresentUnchangedFrame(benchmark::State& state) {
  std::unique_ptr<Renderer> renderer = Windowed(state);
  if (!renderer) return;
  renderer->Clear(Color::black());
  DrawCell(*renderer, 100, Color::red());
  renderer->Present();
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    renderer->Present();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentUnchangedFrame)->Unit(benchmark::kMicrosecond);

// A frame in which one 24-pixel cell changed colour.
void BM_PresentOneChangedCell(benchmark::State& state) {
  std::unique_ptr<Renderer> renderer = Windowed(state);
  if (!renderer) return;
  renderer->Clear(Color::black());
  renderer->Present();
  int frame = 0;
  for (auto _ : state) {
    DrawCell(*renderer, 100, ++frame % 2 ? Color::red() : Color::green());
    renderer->Present();
  }
}
BENCHMARK(BM_PresentOneChangedCell)->Unit(benchmark::kMillisecond);

// A whole frame of the loop on a screen of 300 panels and labels where nothing moves: the
// cost of a static screen (the window stays as it is).
void StaticScreenFrame(benchmark::State& state, bool headless) {
  Application::ResetForTests();
  RenderSettings settings;
  settings.headless = headless;
  std::unique_ptr<Renderer> renderer = UiSystem::Open(settings);
  if (!headless && !renderer->hasWindow()) {
    state.SkipWithError("no display");
    Application::ResetForTests();
    return;
  }
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->FitToScreen();
  for (int i = 0; i < 300; ++i) {
    Ref<SceneObject> cell = SceneObject::Create("cell", canvas);
    Ref<RectTransform> rt = RectTransform::Of(*cell);
    rt->anchoredPosition = {static_cast<float>(i % 10 * 100 - 450), static_cast<float>(i / 10 * 60 - 900)};
    rt->sizeDelta = {90, 50};
    if (i % 3 == 0) {
      Ref<Text> label = cell->AddComponent<Text>();
      label->fontSize = 24;
      label->text = std::to_string(i);
    } else {
      cell->AddComponent<Image>()->color = Color(0.2f, 0.4f + 0.001f * static_cast<float>(i), 0.8f, 0.9f);
    }
  }
  Application::RunFrames(3);
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    Application::StepFrame();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
  Renderer::SetMain(nullptr);
  Application::ResetForTests();
}

void BM_StaticScreenFrameHeadless(benchmark::State& state) { StaticScreenFrame(state, true); }
BENCHMARK(BM_StaticScreenFrameHeadless)->Unit(benchmark::kMillisecond);

void BM_StaticScreenFrameInWindow(benchmark::State& state) { StaticScreenFrame(state, false); }
BENCHMARK(BM_StaticScreenFrameInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
