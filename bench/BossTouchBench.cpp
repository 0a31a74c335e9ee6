// The boss fight's touch frame: ten fingers going down or lifting in one frame, folded into the
// touch list and raised by the touch source (target: under 1 ms a frame). The fight dialog's
// own tap handling is not part of it yet.

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/boss/TouchService.h"

namespace {

void BM_BossTouchFrameTenFingers(benchmark::State& state) {
  engine::Application::ResetForTests();
  engine::UiSystem::Install();
  engine::EventSystem::Reset();
  game::TouchService& touches = game::TouchService::Instance();
  long long taps = 0;
  touches.OnTouchBegin.Add([&](int, int, float) { ++taps; });
  engine::Application::RunFrames(2);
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
  state.counters["taps/frame"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
  engine::EventSystem::Reset();
  engine::Application::ResetForTests();
}
BENCHMARK(BM_BossTouchFrameTenFingers)->Unit(benchmark::kMicrosecond);

}  // namespace
