// The map of a full season at 1080 x 1920: every site built and collecting by itself. Update = one
// frame of the loop (targets: under 1.5 ms); render = drawing the map into the software target
// while it scrolls (under 6 ms); bars = a frame where only the production bars move, update and
// render together (under 2 ms). The HUD's bars and bottom menu stand over the map.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/SeasonTown.h"
#include "engine/app/Application.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTemplates.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"
#include "game/ui/hud/HudTemplates.h"

namespace {

using namespace game;

struct MapFrame {
  bench::Town town{60};
  std::unique_ptr<engine::Renderer> renderer;
  engine::Ref<MapScreen> map;

  MapFrame() {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::TweenManager::Reset();
    engine::UiSystem::Install();
    engine::RegisterRenderAssetLoaders();
    engine::SortingLayers::SetNames(ScreenManager::SortingLayerNames());
    engine::Templates::ResetForTests();
    UITemplates::Register();
    MapTemplates::Register();
    engine::RenderSettings settings;
    settings.headless = true;
    renderer = engine::Renderer::Create(settings);
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->FitToScreen();
    map = engine::Templates::Instantiate(UITemplates::MapScreenPath, canvas)->GetComponent<MapScreen>();
    map->Initialize();
    HudTemplates::Register();
    engine::Templates::Instantiate(HudTemplates::MainHudPath, canvas);
    BusinessService::Instance().ResumeBusiness();
    engine::Application::RunFrames(30);
  }
  ~MapFrame() {
    engine::TweenManager::Reset();
    engine::Templates::ResetForTests();
  }
};

void BM_MapFrameUpdate(benchmark::State& state) {
  MapFrame frame;
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    engine::Application::StepFrame();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapFrameUpdate)->Unit(benchmark::kMillisecond);

void BM_MapScrollRender(benchmark::State& state) {
  MapFrame frame;
  engine::ScrollView& scroll = *frame.map->MapScrollViewAutoScroll()->_scrollRect;
  float position = 0.0f;
  for (auto _ : state) {
    position = position >= 1.0f ? 0.0f : position + 0.01f;
    scroll.SetVerticalNormalizedPosition(position);
    engine::UiSystem::Render(*frame.renderer);
    benchmark::DoNotOptimize(frame.renderer->drawCalls());
  }
  state.counters["drawCalls"] = frame.renderer->drawCalls();
}
BENCHMARK(BM_MapScrollRender)->Unit(benchmark::kMillisecond);

void BM_MapBarsFrame(benchmark::State& state) {
  MapFrame frame;
  for (auto _ : state) {
    engine::Application::StepFrame();
    engine::UiSystem::Render(*frame.renderer);
  }
  state.counters["drawCalls"] = frame.renderer->drawCalls();
}
BENCHMARK(BM_MapBarsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
