// The boss fight's touch frame: ten fingers going down or lifting in one frame, folded into the
// touch list, raised by the touch source and counted by the fight dialog built from its
// template, with its runners, houses and clouds moving (target: under 1 ms a frame). The tap
// power is cut so far that no stage clears, and game time crawls, so the fight stays on for
// every iteration.

#include <benchmark/benchmark.h>

#include "engine/anim/AnimAssetLoaders.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/input/InputQueue.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/templates/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiSystem.h"
#include "game/app/DialogTable.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/core/SingletonRegistry.h"
#include "game/screens/boss/BossFightDialog.h"
#include "game/services/BossService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UITemplates.h"

namespace {

// A game time step so small that the ten-second fight outlasts the benchmark.
constexpr float CrawlingTimeScale = 1e-6f;
constexpr double NoStageClears = 1e-9;

void BM_BossTouchFrameTenFingers(benchmark::State& state) {
  engine::Application::ResetForTests();
  game::SingletonRegistry::ResetAllForTests();
  engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  engine::SortingLayers::Reset();
  engine::UiSystem::Install();
  engine::EventSystem::Reset();
  engine::RegisterRenderAssetLoaders();
  engine::RegisterAnimAssetLoaders();
  engine::Templates::ResetForTests();
  game::UITemplates::Register();
  game::DialogTable::Install();
  game::EventAssetService::Instance().LoadBundleSync("main");
  if (game::DataManager::Instance().Initialize()) {
    state.SkipWithError("the shipped configuration does not load");
    return;
  }
  game::UpgradePerk weak;
  weak._upgradeBonusType = game::BonusType::TapPowerProfit;
  weak._upgradeBonusAmount = NoStageClears;
  game::BossService::Instance().ProfitBonus(weak);
  engine::Templates::Instantiate(game::UITemplates::UIRootPath);
  game::BossFightDialog* fight =
      game::ScreenManager::Instance().ShowDialogSync<game::BossFightDialog>(game::DialogID_BossFightDialog, false, true);
  for (int frame = 0; fight && frame < 200 && !fight->Started(); ++frame) {
    engine::Application::StepFrame();
  }
  if (!fight || !fight->Started()) {
    state.SkipWithError("the fight did not start");
    return;
  }
  engine::Time::SetTimeScale(CrawlingTimeScale);
  const int tapsBefore = fight->TapCount();
  bool down = true;
  for (auto _ : state) {
    for (int finger = 0; finger < 10; ++finger) {
      engine::PointerEvent event;
      event.type = down ? engine::PointerEvent::Type::Down : engine::PointerEvent::Type::Up;
      event.pointerId = finger;
      event.position = {100.0f + 50.0f * static_cast<float>(finger), 900.0f};
      engine::InputQueue::Push(event);
    }
    engine::Application::StepFrame();
    down = !down;
  }
  state.counters["taps/frame"] =
      benchmark::Counter(static_cast<double>(fight->TapCount() - tapsBefore), benchmark::Counter::kAvgIterations);
  state.counters["fighting"] = fight->Started() ? 1 : 0;
  engine::Time::SetTimeScale(1);
  engine::EventSystem::Reset();
  engine::Application::ResetForTests();
  game::SingletonRegistry::ResetAllForTests();
  engine::Templates::ResetForTests();
}
BENCHMARK(BM_BossTouchFrameTenFingers)->Unit(benchmark::kMicrosecond);

}  // namespace
