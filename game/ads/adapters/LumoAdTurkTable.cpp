#include "game/ads/adapters/LumoAdTurkTable.h"

#include <array>

#include "game/ads/adapters/LumoAdBytedanceUnionTurk.h"
#include "game/ads/adapters/LumoAdChartBoostTurk.h"

namespace game {
namespace {

template <class Turk>
std::unique_ptr<LumoAdTurk> Make() {
  return std::make_unique<Turk>();
}

// Initialisation follows this order: vungle, ironsource, admob, fb_an, applovin, chartboost,
// unity, bytedance_union. adcolony and fyber have no adapter.
constexpr std::array Rows = {
    LumoAdTurkRow{"chartboost", &Make<LumoAdChartBoostTurk>},
    LumoAdTurkRow{"bytedance_union", &Make<LumoAdBytedanceUnionTurk>},
};

}  // namespace

std::span<const LumoAdTurkRow> LumoAdTurkTable() { return Rows; }

}  // namespace game
