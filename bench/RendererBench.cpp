// The render target of the reference resolution: creating it, and presenting frames in a
// window (only under a display, for example xvfb-run; skipped headless).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "engine/render/Renderer.h"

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
BENCHMARK(BM_PresentUnchangedFrame)->Unit(benchmark::kMillisecond);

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

}  // namespace
