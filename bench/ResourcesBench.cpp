/*
 * Writes a tiny asset tree to a temporary folder, makes it the engine's asset root and times
 * asking for the same text asset over and over, once through Resources and once through a content
 * bundle. Each benchmark loads its asset once before the loop, so the first read is not timed. The
 * Assets object has to live as long as the benchmark, since its destructor unsets the root and
 * deletes the files.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/resources/AssetPaths.h"
#include "engine/resources/ContentBundle.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace {

// Lazy references ask for their asset at every use until it is cached; these are the
// lookups behind a use that finds it already read.
struct Assets {
  Assets() : root(std::filesystem::temp_directory_path() / ("tycoon_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root / "Resources/Texts");
    std::filesystem::create_directories(root / "StreamingAssets/main");
    std::ofstream(root / "Resources/Texts/tips.txt") << "tips";
    // The manifest must name the asset exactly as the file beside it and the LoadAsset calls do,
    // space included.
    std::ofstream(root / "StreamingAssets/main/manifest.json") << R"({"assets":["Core Config.asset"]})";
    std::ofstream(root / "StreamingAssets/main/Core Config.asset") << "{}";
    engine::AssetPaths::SetRoot(root);
  }
  ~Assets() {
    engine::AssetPaths::SetRoot({});
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
};

void BM_ResourcesLoadCached(benchmark::State& state) {
  Assets assets;
  engine::Resources::Load<engine::TextAsset>("Texts/tips");
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Resources::Load<engine::TextAsset>("Texts/tips"));
  }
}
BENCHMARK(BM_ResourcesLoadCached);

void BM_BundleLoadAssetCached(benchmark::State& state) {
  Assets assets;
  const auto bundle = engine::ContentBundle::LoadFromFolder(assets.root / "StreamingAssets/main");
  bundle->LoadAsset<engine::TextAsset>("Core Config.asset");
  for (auto _ : state) {
    benchmark::DoNotOptimize(bundle->LoadAsset<engine::TextAsset>("Core Config.asset"));
  }
}
BENCHMARK(BM_BundleLoadAssetCached);

}  // namespace
