#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/online/analytics/KoEventTracker.h"

namespace {

using namespace game::KoEventSystem;

// Acknowledges every batch at once: the cost measured is queueing and batching only.
class AcceptingSender : public KoEventsSender {
 public:
  void SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) override {
    bytes += json.size();
    resultHandler(true);
  }
  std::size_t bytes = 0;
};

// Tracks 10,000 rewarded-video impressions with the batch size the game configures (2).
void BM_Track10000Events(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "analytics_bench_store.json";
  std::filesystem::remove(file);
  engine::KeyValueStore store(file);
  KoEventHost host;
  host.isInternetReachable = [] { return true; };
  host.store = &store;
  for (auto _ : state) {
    auto sender = std::make_shared<AcceptingSender>();
    KoEventTracker tracker(host, {sender, sender, sender});
    KoEventBaseData common;
    common.customer_user_id = "tycoon_1714566605000_abcdefgh";
    common.platform = "Android";
    tracker.ConfigCommonData(common);
    tracker.ConfigMonetizationEventsSendingInterval(2);
    for (int i = 0; i < 10'000; ++i) {
      tracker.TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global",
                           "ca-app-pub-unit", "DoubleCash");
    }
    benchmark::DoNotOptimize(sender->bytes);
  }
  std::filesystem::remove(file);
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_Track10000Events)->Unit(benchmark::kMillisecond);

}  // namespace
