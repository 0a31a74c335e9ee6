#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/resources/AssetPaths.h"
#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"

namespace {

namespace fs = std::filesystem;

// Built-in resources are cached per assets root, so each pass switches between the shipped root
// and a link to it: every pass reads and parses all files again, as a start-up does.
class ColdRoots {
 public:
  ColdRoots() : shipped_(engine::AssetPaths::Root()) {
    link_ = fs::temp_directory_path() / ("tycoon_bench_assets_" + std::to_string(getpid()));
    fs::remove(link_);
    fs::create_directory_symlink(fs::absolute(shipped_), link_);
  }
  ~ColdRoots() {
    engine::AssetPaths::SetRoot({});
    fs::remove(link_);
  }
  void Next() { engine::AssetPaths::SetRoot((flip_ = !flip_) ? link_ : shipped_); }

 private:
  fs::path shipped_;
  fs::path link_;
  bool flip_ = false;
};

// Money units, every asset of "main" and the first season, from files.
void BM_DataManagerFullLoad(benchmark::State& state) {
  ColdRoots roots;
  game::EventAssetService& assets = game::EventAssetService::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    roots.Next();
    assets.UnloadAll();
    state.ResumeTiming();
    assets.LoadBundleSync("main");
    game::DataManager data;
    if (data.Initialize() || data.LoadSeasonData(false, 1)) {
      state.SkipWithError("the shipped configuration does not load");
      break;
    }
    benchmark::DoNotOptimize(data.SeasonConfig());
  }
  assets.UnloadAll();
}
BENCHMARK(BM_DataManagerFullLoad)->Unit(benchmark::kMillisecond);

// The move to a new season: one season file read and indexed.
void BM_DataManagerSeasonLoad(benchmark::State& state) {
  ColdRoots roots;
  game::EventAssetService& assets = game::EventAssetService::Instance();
  assets.LoadBundleSync("main");
  game::DataManager data;
  if (data.Initialize()) {
    state.SkipWithError("the shipped configuration does not load");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    roots.Next();
    state.ResumeTiming();
    benchmark::DoNotOptimize(data.LoadSeasonData(false, 6));
  }
  assets.UnloadAll();
}
BENCHMARK(BM_DataManagerSeasonLoad)->Unit(benchmark::kMillisecond);

}  // namespace
