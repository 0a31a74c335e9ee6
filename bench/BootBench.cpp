// Cold start, headless, signed in against the devserver on loopback with a new player: in
// process (the loading scene loaded until "MainScene" is loaded and the loading scene gone) and
// the real executable.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/app/BootedGame.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

constexpr const char* MainSceneReady = "[GameManager] main scene ready";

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

// The real executable, headless, from its start to its "main scene ready" log line, with a new
// player each time: the process start, the asset loads, the sign-in on loopback and every frame.
// The backend turns the debug switch on, so the line is logged; debug logging starts after the
// sign-in.
void BM_ExecutableColdStartToMainScene(benchmark::State& state) {
  TempFolder folder;
  tests::DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  if (server.Port() == 0) {
    state.SkipWithError("devserver did not start");
    return;
  }
  int run = 0;
  for (auto _ : state) {
    const auto runFolder = folder / std::to_string(run++);
    std::filesystem::create_directories(runFolder);
    tests::TycoonProcess game(runFolder, server.Domain(), {"--set", "AllowDebugTools=true"});
    if (!game.WaitForLog(MainSceneReady)) {
      state.SkipWithError("the game did not reach the main scene");
      break;
    }
  }
}
BENCHMARK(BM_ExecutableColdStartToMainScene)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
