/*
 * Measures the cost of tracking events through a KoEventTracker, on the ad SDK channel and on the
 * monetization channel. Each benchmark keeps one BenchDevice for all its iterations; each
 * iteration builds a new sender and a configured tracker, then tracks 10,000 events. The sender
 * answers in place, so no network time enters the result.
 */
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
    // The handler runs inside SendEventsData, so the tracker hears of the success before the call
    // returns and no batch is left waiting for an answer.
    resultHandler(true);
  }
  std::size_t bytes = 0;
};

// host keeps a pointer to store, so a device must not be copied or moved, and it has to outlive
// the tracker made from it. file stands before store because members are initialised in
// declaration order and store is built from it.
struct BenchDevice {
  BenchDevice() : file(std::filesystem::temp_directory_path() / "analytics_bench_store.json"), store(file) {
    host.isInternetReachable = [] { return true; };
    host.store = &store;
  }
  ~BenchDevice() { std::filesystem::remove(file); }
  std::filesystem::path file;
  engine::KeyValueStore store;
  KoEventHost host;
};

// A tracker configured as the game configures it: ad SDK 6, behaviour 6, monetization 2.
std::unique_ptr<KoEventTracker> ConfiguredTracker(BenchDevice& device, const std::shared_ptr<AcceptingSender>& sender) {
  // One sender serves all three channels, so its byte count adds up what they all send.
  auto tracker = std::make_unique<KoEventTracker>(device.host, KoEventChannelSenders{sender, sender, sender});
  KoEventBaseData common;
  common.customer_user_id = "tycoon_android_1714566605000_abcdefgh";
  common.platform = "Android";
  common.app_name = "Tycoon";
  common.country_code = "DE";
  tracker->ConfigCommonData(common);
  tracker->ConfigADSDKEventsSendingInterval(6);
  tracker->ConfigBehaviorEventsSendingInterval(6);
  tracker->ConfigMonetizationEventsSendingInterval(2);
  tracker->SetAdInternalEventEnable(true);
  return tracker;
}

// The busiest channel: 10,000 readiness checks of the ad SDK, sent six to a batch.
void BM_Track10000AdSDKEvents(benchmark::State& state) {
  BenchDevice device;
  for (auto _ : state) {
    auto sender = std::make_shared<AcceptingSender>();
    auto tracker = ConfiguredTracker(device, sender);
    for (int i = 0; i < 10'000; ++i) {
      tracker->TrackAdSDKAdStatus(i % 2 == 0, KoAdFormatNameEnum::video, "DoubleCash", "ca-app-pub-unit");
    }
    benchmark::DoNotOptimize(sender->bytes);
  }
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_Track10000AdSDKEvents)->Unit(benchmark::kMillisecond);

// 10,000 rewarded-video impressions on the monetization channel, two to a batch.
void BM_Track10000MonetizationEvents(benchmark::State& state) {
  BenchDevice device;
  for (auto _ : state) {
    auto sender = std::make_shared<AcceptingSender>();
    auto tracker = ConfiguredTracker(device, sender);
    for (int i = 0; i < 10'000; ++i) {
      tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global",
                            "ca-app-pub-unit", "DoubleCash");
    }
    benchmark::DoNotOptimize(sender->bytes);
  }
  // Counts events, not iterations, so the report gives events per second.
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_Track10000MonetizationEvents)->Unit(benchmark::kMillisecond);

}  // namespace
