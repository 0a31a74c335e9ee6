#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/render/RenderAssetLoaders.h"
#include "game/core/EventAssetService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/StoreSetting.h"
#include "game/ui/settings/UIColorSetting.h"

namespace {

// Reads an entry once to fill it, then times the reads of the filled entry.
template <class Read>
void TimeFilledReads(benchmark::State& state, Read read) {
  benchmark::DoNotOptimize(read());
  const long long before = bench::HeapAllocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(read());
  }
  state.counters["allocs/read"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) /
                                                     static_cast<double>(state.iterations()));
}

// Views ask for their settings every frame: once filled, an entry costs its check alone.
void BM_UIConfigServiceCachedResourceEntry(benchmark::State& state) {
  game::UIConfigService& ui = game::UIConfigService::Instance();
  TimeFilledReads(state, [&ui] { return ui.ColorSetting(); });
}
BENCHMARK(BM_UIConfigServiceCachedResourceEntry);

// A bundle entry also checks that its bundle is still loaded.
void BM_UIConfigServiceCachedBundleEntry(benchmark::State& state) {
  game::EventAssetService& assets = game::EventAssetService::Instance();
  assets.LoadBundleSync("main");
  game::UIConfigService& ui = game::UIConfigService::Instance();
  TimeFilledReads(state, [&ui] { return ui.SkinColorSetting(); });
  assets.UnloadAll();
}
BENCHMARK(BM_UIConfigServiceCachedBundleEntry);

// A store card's pictures once their sprites are loaded: the entry, the box type's row and the
// reference's own cache.
void BM_UIConfigServiceStoreBoxPictures(benchmark::State& state) {
  engine::RegisterRenderAssetLoaders();
  game::UIConfigService& ui = game::UIConfigService::Instance();
  for (auto _ : state) {
    const auto store = ui.StoreSetting();
    benchmark::DoNotOptimize(store->GetBoxMaskByType(game::LumoBoxType::GoalGold));
    benchmark::DoNotOptimize(store->GetBoxBannerColor(game::LumoBoxType::StoreLegendary));
  }
}
BENCHMARK(BM_UIConfigServiceStoreBoxPictures);

}  // namespace
