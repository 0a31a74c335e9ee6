// A frame of a label holding 64 KB (and 1 MB) of prose, 800 px wide, under an 800 x 400 mask:
// only the lines in sight are rasterized and kept. Static = the same frame again; scrolling =
// the text moves up 7 px a frame, so a new line comes into sight every few frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Sets up one masked label in global engine state, reset at both ends of its life, so only one may
// exist at a time. A benchmark moves it through label and hands its starting allocation count to
// Report after the loop.
struct MaskedLabel {
  std::unique_ptr<Renderer> renderer;
  Ref<RectTransform> label;
  Ref<Text> text;

  explicit MaskedLabel(std::size_t textBytes) {
    Application::ResetForTests();
    RenderSettings settings;
    settings.headless = true;
    renderer = Renderer::Create(settings);
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    Ref<SceneObject> mask = SceneObject::Create("Mask", canvas);
    RectTransform::Of(*mask)->sizeDelta = {800, 400};
    mask->AddComponent<RectMask>();
    Ref<SceneObject> o = SceneObject::Create("Label", mask);
    label = RectTransform::Of(*o);
    // Pinned by its top centre, the label grows downwards as it gets taller, and a larger
    // anchoredPosition.y moves it up.
    label->anchorMin = label->anchorMax = label->pivot = {0.5f, 1.0f};
    text = o->AddComponent<Text>();
    text->fontSize = 28;
    const std::string sentence = "Every shop on the road opens at dawn, and the baker sells out by noon. ";
    std::string prose;
    while (prose.size() < textBytes) prose += sentence;
    // The loop overshoots by up to one sentence; this cuts the text to the exact size. The
    // sentence is plain ASCII, so no character is split.
    prose.resize(textBytes);
    text->text = prose;
    // The width is set first so that the text is measured as wrapped at 800 px.
    label->sizeDelta = {800, 0};
    label->sizeDelta.y = text->preferredHeight();
  }
  ~MaskedLabel() { Application::ResetForTests(); }

  void Report(benchmark::State& state, long long allocationsBefore) const {
    // The line count comes from the layout and the texture figures from what the block holds after
    // the last frame, so comparing them shows how much of the text is kept.
    state.counters["lines"] = text->textBlock().layout().lineCount;
    state.counters["textures"] = static_cast<double>(text->textBlock().textureCount());
    state.counters["textureKB"] = static_cast<double>(text->textBlock().textureBytes()) / 1024.0;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - allocationsBefore),
                                                        benchmark::Counter::kAvgIterations);
  }
};

void BM_MaskedLabelFrame(benchmark::State& state) {
  MaskedLabel frame(static_cast<std::size_t>(state.range(0)) * 1024);
  // Drawn once before counting, so the first layout and rasterizing stay out of the results.
  UiSystem::Render(*frame.renderer);
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    UiSystem::Render(*frame.renderer);
    benchmark::DoNotOptimize(frame.renderer->drawCalls());
  }
  frame.Report(state, before);
}
BENCHMARK(BM_MaskedLabelFrame)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_MaskedLabelScrollingFrame(benchmark::State& state) {
  MaskedLabel frame(static_cast<std::size_t>(state.range(0)) * 1024);
  UiSystem::Render(*frame.renderer);
  const float travel = frame.label->sizeDelta.y - 400.0f;
  float scrolled = 0.0f;
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    // For a label 5000 px high travel is 4600: scrolled climbs to 4599, the next step of 7 would
    // reach 4606, and it returns to 0.
    scrolled = scrolled + 7.0f < travel ? scrolled + 7.0f : 0.0f;
    frame.label->anchoredPosition = {0, 200 + scrolled};
    UiSystem::Render(*frame.renderer);
    benchmark::DoNotOptimize(frame.renderer->drawCalls());
  }
  frame.Report(state, before);
}
BENCHMARK(BM_MaskedLabelScrollingFrame)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
