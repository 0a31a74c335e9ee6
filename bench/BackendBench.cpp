#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

// One whole sign-in on loopback: body, signature, request, the devserver's answer with the
// full remote configuration, parse and the cache updates.
void BM_SignInRoundTrip(benchmark::State& state) {
  TempFolder folder;
  engine::DataFolder::Set(folder.path());
  tests::DevServerProcess server((folder / "devserver.sqlite").string());
  if (server.Port() == 0) {
    state.SkipWithError("devserver did not start");
    return;
  }
  game::LumoAPIBaseHelper::ConfigAPIBaseInfo({server.Domain(), server.Domain(), std::string("tycoon-bench")});
  // As in a release run: warnings and worse only.
  engine::Log::SetFilter(engine::LogLevel::Warning);
  for (auto _ : state) {
    bool done = false;
    bool ok = false;
    game::Client::Login([&](const game::LoginAPOutput&) { done = ok = true; },
                        [&](const game::NetworkError&) { done = true; });
    while (!done) {
      engine::HttpClient::UpdateAll();
    }
    if (!ok) {
      state.SkipWithError("sign-in failed");
      break;
    }
  }
  engine::Log::SetFilter(engine::LogLevel::Debug);
  engine::DataFolder::Set({});
}
BENCHMARK(BM_SignInRoundTrip)->Unit(benchmark::kMicrosecond);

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
