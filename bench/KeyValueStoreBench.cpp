#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/storage/KeyValueStore.h"

namespace {

// Device-only values are flushed at every write: a write and flush of a store of 100 keys,
// with the atomic write's fsync.
void BM_KeyValueStoreSetAndFlush(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("tycoon_bench_kv_" + std::to_string(getpid()));
  engine::KeyValueStore store(folder / "prefs.json");
  for (int i = 0; i < 100; ++i) {
    store.SetString("key_" + std::to_string(i), "value of some length " + std::to_string(i));
  }
  int counter = 0;
  for (auto _ : state) {
    store.SetInt("key_lifetime_watched_video", ++counter);
    benchmark::DoNotOptimize(store.Flush());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeyValueStoreSetAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
