// Cold start: the loading scene loaded until "MainScene" is loaded and the loading scene gone,
// headless, signed in against the devserver on loopback with a new player.

#include <benchmark/benchmark.h>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "tests/game/app/BootedGame.h"

namespace {

void BM_ColdStartToMainScene(benchmark::State& state) {
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<tests::BootedGame>();
    state.ResumeTiming();
    if (!game->Boot()) {
      state.SkipWithError("the main scene did not load");
      break;
    }
    frames = engine::Time::frameCount();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ColdStartToMainScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
