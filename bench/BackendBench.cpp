#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoRemoteConfig.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerProcess.h"

namespace {

std::string ShippedRemoteConfig() {
  std::ifstream file(std::string(TYCOON_SOURCE_DIR) + "/tools/devserver/remote_config.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Signs in against the devserver on loopback once per iteration; pump returns once done is set.
// As in a release run: warnings and worse only.
void SignInEachIteration(benchmark::State& state, const std::function<void(const bool& done)>& pump) {
  TempFolder folder;
  engine::DataFolder::Set(folder.path());
  tests::DevServerProcess server((folder / "devserver.sqlite").string());
  if (server.Port() == 0) {
    state.SkipWithError("devserver did not start");
    return;
  }
  game::LumoAPIBaseHelper::ConfigAPIBaseInfo({server.Domain(), server.Domain(), std::string("tycoon-bench")});
  engine::Log::SetFilter(engine::LogLevel::Warning);
  for (auto _ : state) {
    bool done = false;
    bool ok = false;
    game::Client::Login([&](const game::LoginAPOutput&) { done = ok = true; },
                        [&](const game::NetworkError&) { done = true; });
    pump(done);
    if (!ok) {
      state.SkipWithError("sign-in failed");
      break;
    }
  }
  engine::Log::SetFilter(engine::LogLevel::Debug);
  engine::DataFolder::Set({});
}

// One whole sign-in on loopback: body, signature, request, the devserver's answer with the
// full remote configuration, parse and the cache updates.
void BM_SignInRoundTrip(benchmark::State& state) {
  SignInEachIteration(state, [](const bool& done) {
    while (!done) {
      engine::HttpClient::UpdateAll();
    }
  });
}
BENCHMARK(BM_SignInRoundTrip)->Unit(benchmark::kMicrosecond);

// The same sign-in in a game running at 30 frames a second: the request goes out between two
// frames and its completion runs at a frame's input stage, as in the game. The time is from the
// call to the success callback; "frames" counts the input stages it took.
void BM_SignInAtThirtyFramesASecond(benchmark::State& state) {
  static constexpr std::chrono::microseconds FrameTime{33333};
  std::int64_t frames = 0;
  SignInEachIteration(state, [&frames](const bool& done) {
    auto nextFrame = std::chrono::steady_clock::now();
    while (!done) {
      nextFrame += FrameTime;
      std::this_thread::sleep_until(nextFrame);
      engine::HttpClient::UpdateAll();
      ++frames;
    }
  });
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SignInAtThirtyFramesASecond)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_ParseRemoteConfig(benchmark::State& state) {
  const std::string text = ShippedRemoteConfig();
  for (auto _ : state) {
    game::LumoRemoteConfig config;
    const bool ok = engine::json::FromText(text, config);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(config);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseRemoteConfig)->Unit(benchmark::kMicrosecond);

}  // namespace
