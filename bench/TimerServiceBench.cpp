#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerTaskRegistry.h"

namespace {

using game::DateTime;
using game::TimerTaskRegistry;
using game::TimeSpan;

// The timer pass of one frame with N registered tasks spread over the next hours, none of them
// due; with a second argument of 1, one more repeating task fires in every frame (period zero),
// as a busy frame has.
void BM_TimerPass(benchmark::State& state) {
  TimerTaskRegistry timer;
  const DateTime now = DateTime::FromCivil(2026, 12, 26, 12, 0, 0);
  std::vector<TimerTaskRegistry::TaskPtr> tasks;
  for (int i = 0; i < state.range(0); ++i) {
    tasks.push_back(timer.Add(now, now + TimeSpan::FromSeconds(3600 + i), [] {}, true));
  }
  long fired = 0;
  if (state.range(1) != 0) {
    tasks.push_back(timer.Add(now, now, [&fired] { ++fired; }, true));
  }
  timer.ProcessPending(now);
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    timer.ProcessPending(now);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["fired/frame"] = benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerPass)
    ->ArgNames({"tasks", "firing"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// N one-shot tasks of one due time (target for 100,000: under 20 ms each): all firing in one
// pass, or all cancelled newest-first, the order in which a screen drops its countdowns.
void BM_FireOneDueTime(benchmark::State& state) {
  const DateTime now = DateTime::FromCivil(2026, 12, 26, 12, 0, 0);
  long fired = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto timer = std::make_unique<TimerTaskRegistry>();
    for (int i = 0; i < state.range(0); ++i) {
      timer->Add(now, now, [&fired] { ++fired; }, false);
    }
    state.ResumeTiming();
    timer->ProcessPending(now);
    state.PauseTiming();
    timer.reset();
    state.ResumeTiming();
  }
  state.counters["fired"] = benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FireOneDueTime)->ArgName("tasks")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_CancelOneDueTime(benchmark::State& state) {
  const DateTime now = DateTime::FromCivil(2026, 12, 26, 12, 0, 0);
  std::vector<TimerTaskRegistry::TaskPtr> tasks;
  for (auto _ : state) {
    state.PauseTiming();
    auto timer = std::make_unique<TimerTaskRegistry>();
    tasks.clear();
    for (int i = 0; i < state.range(0); ++i) {
      tasks.push_back(timer->Add(now, now + TimeSpan::FromSeconds(60), [] {}, false));
    }
    state.ResumeTiming();
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
      benchmark::DoNotOptimize(timer->Remove(*task));
    }
    state.PauseTiming();
    timer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CancelOneDueTime)->ArgName("tasks")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
