// The economy's hot paths: offline earnings of a season of 10 automated businesses (target:
// under 50 us, the same for any time away), the Max buy search with a cold and a warm price
// cache (target: under 64 price evaluations, under 5 us warm), one frame of 10 automated
// businesses with 0.2 s cycles (target: under 20 us), and 24 h at 30 fps of one automated
// business with 1 ms cycles (target: paid within one cycle of duration x rate).

#include <benchmark/benchmark.h>

#include "bench/SeasonTown.h"
#include "engine/app/Application.h"
#include "game/economy/BusinessService.h"
#include "game/economy/MultiBuyService.h"

namespace {

using namespace game;
using bench::SeasonSize;
using bench::Town;

void BM_OfflineEarnings(benchmark::State& state) {
  Town town(60);
  const TimeSpan away = TimeSpan::FromHours(static_cast<double>(state.range(0)));
  for (auto _ : state) {
    town.LeftAgo(away);
    BusinessService::Instance().ResumeBusiness();
  }
  benchmark::DoNotOptimize(town.User().Cash());
}
BENCHMARK(BM_OfflineEarnings)->ArgName("hoursAway")->Arg(1)->Arg(24)->Arg(24 * 365)->Unit(benchmark::kMicrosecond);

// Max search for the largest affordable quantity; cold clears the price cache each time, flat
// prices stop growing past the table (an answer in the tens of millions).
void BM_FindMax(benchmark::State& state) {
  Town town(60, state.range(1) != 0 ? 1.0 : 1.07);
  const bool cold = state.range(0) != 0;
  Business& business = *BusinessService::Instance().FindBusinessInMapById(SeasonSize);
  town.User().CurrentUserVariedData()->SetCash(1e12);
  MultiBuyService& buy = MultiBuyService::Instance();
  const std::int64_t before = buy.PriceEvaluationCount();
  int quantity = 0;
  for (auto _ : state) {
    if (cold) {
      buy.ClearCachedLevelUpPrices();
    }
    benchmark::DoNotOptimize(buy.FindMax(business, quantity));
  }
  state.counters["quantity"] = quantity;
  state.counters["prices/search"] = benchmark::Counter(static_cast<double>(buy.PriceEvaluationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindMax)->ArgNames({"cold", "flat"})->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMicrosecond);

// One 30 fps frame of the whole loop with 10 automated businesses of 0.2 s cycles.
void BM_AutomatedFrame(benchmark::State& state) {
  Town town(0.2);
  BusinessService::Instance().ResumeBusiness();
  engine::Application::RunFrames(30);
  const auto collections = [] {
    std::int64_t sum = 0;
    for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
      sum += business->Data()->NumOfCollect();
    }
    return sum;
  };
  const std::int64_t before = collections();
  for (auto _ : state) {
    engine::Application::StepFrame();
  }
  state.counters["payments/frame"] =
      benchmark::Counter(static_cast<double>(collections() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutomatedFrame)->Unit(benchmark::kMicrosecond);

// A day of play at 30 fps of one automated business whose 1 ms cycles are far shorter than a
// frame; "paid" counts the batch still open at the end, which the rebuild pays.
void BM_DayOfMillisecondCycles(benchmark::State& state) {
  for (auto _ : state) {
    Town town(0.001, 1.07, 1);
    BusinessService& service = BusinessService::Instance();
    service.ResumeBusiness();
    Business& business = *service.FindBusinessInMapById(1);
    const DateTime start = town.Now();
    const double perSecond = business.PerSecondRevenue();
    const double perCycle = business.ProductionRevenue();
    engine::Application::RunFrames(24 * 3600 * 30);
    const double seconds = (town.Now() - start).TotalSeconds();
    service.RefreshActiveBusinesses();
    const double paid = town.User().Cash();
    const double expected = seconds * perSecond;
    state.counters["paid"] = paid;
    state.counters["expected"] = expected;
    state.counters["cyclesShort"] = (expected - paid) / perCycle;
  }
}
BENCHMARK(BM_DayOfMillisecondCycles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
