// Frame-loop overhead: frames of 1,000 idle components (target: under 50 us a frame), and the
// heap allocations an idle frame makes (target: none).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

class Idle : public engine::Component {
 protected:
  void OnUpdate() override {}
  void OnLateUpdate() override {}
};

void BM_IdleFrame(benchmark::State& state) {
  engine::Application::ResetForTests();
  const auto components = static_cast<int>(state.range(0));
  // Ten components per object, as views with a few parts each.
  for (int i = 0; i < components / 10; ++i) {
    auto object = engine::SceneObject::Create("Idle " + std::to_string(i));
    for (int c = 0; c < 10; ++c) {
      object->AddComponent<Idle>();
    }
  }
  engine::Application::RunFrames(2);  // past every OnStart
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    engine::Application::StepFrame();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
  engine::Application::ResetForTests();
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

