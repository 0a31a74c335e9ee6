// Frame-loop overhead: frames of 1,000 idle components (target: under 50 us a frame), and the
// heap allocations an idle frame makes (target: none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

std::atomic<long long> gAllocations{0};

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
  const long long before = gAllocations.load();
  for (auto _ : state) {
    engine::Application::StepFrame();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before) /
                                                      static_cast<double>(state.iterations()));
  engine::Application::ResetForTests();
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts heap allocations in this executable. GCC cannot see that these two pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
