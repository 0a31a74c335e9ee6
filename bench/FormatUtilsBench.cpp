#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "game/core/FormatUtils.h"

namespace {

// Money texts over amounts from a few units to trillions, as the cash bars show them.
void BM_MoneyToString(benchmark::State& state) {
  static constexpr std::array<std::string_view, 6> Units{"", "K", "M", "B", "T", "aa"};
  game::FormatUtils::SetUnitAbbrSource([](int power) -> std::string_view {
    return power >= 0 && power < static_cast<int>(Units.size()) ? Units[static_cast<std::size_t>(power)] : "";
  });
  const std::array<double, 8> amounts{7.0, 999.999, 1234.5, 98765.4321, 1234567.0, 3.14159e9, 5.5e12, 2.75e15};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::FormatUtils::MoneyToString(amounts[i++ % amounts.size()], 2));
  }
  state.SetItemsProcessed(state.iterations());
  game::FormatUtils::SetUnitAbbrSource(nullptr);
}
BENCHMARK(BM_MoneyToString);

}  // namespace
