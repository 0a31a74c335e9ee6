// The HUD's frames: 100 loot icons in flight (five bursts of the shipped cap of 20), and the
// HUD's three bars over nothing when nothing changes. A frame is one headless engine step, so
// it counts what the engine's own passes allocate too (the canvas fit gathers the canvases into
// a new list each frame: one allocation per canvas, the root's and the loot layer's).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/ui/UITemplates.h"
#include "game/ui/hud/HudTemplates.h"
#include "game/ui/loot/CurrencyLootType.h"
#include "game/ui/loot/ILootTarget.h"
#include "game/ui/loot/LootExplosion.h"
#include "game/ui/loot/LootHudManager.h"

namespace {

constexpr int kBursts = 5;

// A clean engine with the UI templates and a player for the views.
struct HudWorld {
  game::UserData user;

  HudWorld() {
    engine::Application::ResetForTests();
    game::SingletonRegistry::ResetAllForTests();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    engine::SortingLayers::Reset();
    engine::UiSystem::Install();
    engine::RegisterRenderAssetLoaders();
    engine::Templates::ResetForTests();
    game::UITemplates::Register();
    game::EconomyContext::Current().userData = &user;
  }
  ~HudWorld() {
    engine::Application::ResetForTests();
    game::SingletonRegistry::ResetAllForTests();
    game::EconomyContext::Current() = game::EconomyContext{};
    engine::Templates::ResetForTests();
  }
};

// A target far enough that no icon lands before the three-second budget runs out.
class FarTarget : public engine::Component, public game::ILootTarget {
 public:
  engine::Rect GetLootTargetWorldRect() override { return {1000, 0, 1, 1}; }
  void OnCollectableItemSpawned() override {}
  void DidCollect() override {}
  void OnLootFinished() override {}
  engine::Ref<engine::Transform> GetTargetTrans() override { return engine::Transform::Of(sceneObject()); }
};

void BM_HudLootFlightFrame(benchmark::State& state) {
  HudWorld world;
  game::CurrencyLootType kind;
  kind._desiredSpriteCount = 20;
  kind._explosionDistanceCircle = 1;
  game::LootTypeSpriteRank rank;
  rank._amount = 1;
  kind._lootSpriteRanks = {rank};
  engine::Ref<engine::SceneObject> hud = engine::SceneObject::Create("Hud");
  engine::Ref<game::LootHudManager> manager = hud->AddComponent<game::LootHudManager>();
  manager->AddLootTarget(&kind, engine::Ref<engine::SceneObject>(&engine::SceneObject::Create("Target")->AddComponent<FarTarget>()->sceneObject()));
  std::vector<std::shared_ptr<game::LootExplosion>> flights;
  const auto launch = [&] {
    flights.clear();
    for (int i = 0; i < kBursts; ++i) {
      flights.push_back(game::LootExplosion::Explode(kind, 20.0, {{0, 0, 0}, ""}, nullptr, nullptr, nullptr));
    }
    engine::Application::RunFrames(8);  // past the burst: every icon is streaming
  };
  launch();
  std::size_t flying = 0;
  for (auto _ : state) {
    if (flights.front()->FlyingCount() == 0) {
      state.PauseTiming();
      launch();
      state.ResumeTiming();
    }
    engine::Application::StepFrame();
    flying += flights.front()->FlyingCount() * kBursts;
  }
  state.counters["icons"] = benchmark::Counter(static_cast<double>(flying), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudLootFlightFrame)->Unit(benchmark::kMicrosecond);

void BM_HudIdleFrame(benchmark::State& state) {
  HudWorld world;
  world.user.AddCash(123456);
  engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Root");
  root->AddComponent<engine::Canvas>()->sortingLayerName = "Screen";
  engine::Templates::Instantiate(game::HudTemplates::MainHudPath, root);
  engine::Application::RunFrames(3);
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    engine::Application::StepFrame();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HudIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
