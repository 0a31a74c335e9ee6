#include <array>
#include <cstddef>

#include "game/online/analytics/KoAdFormatNameEnum.h"
#include "game/online/analytics/KoEventAdPlatformEnum.h"
#include "game/online/analytics/KoEventAdSDKInternalEventEnum.h"
#include "game/online/analytics/KoMonetizationEventEnum.h"

namespace game::KoEventSystem {
namespace {

// An out-of-range value (a bad cast) names nothing rather than reading past the table.
template <std::size_t N, class E>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view();
}

constexpr std::array<std::string_view, 6> MonetizationNames = {"ad_imp", "ad_click", "video_imp",
                                                              "interstitial_imp", "iap", "subscription"};
constexpr std::array<std::string_view, 13> AdSDKNames = {
    "launch", "request", "fill",  "fill_failed", "impression", "click", "mediation_request",
    "mediation_fill", "ready", "not_ready", "try_play", "will_play", "close"};
constexpr std::array<std::string_view, 3> FormatNames = {"native", "video", "interstitials"};
constexpr std::array<std::string_view, 22> PlatformNames = {
    "fb_an",    "admob",      "vungle",  "applovin",   "adcolony", "youappi",   "tapjoy",   "mopub",
    "altamob",  "duapp",      "yeahmobi", "weinisi",   "unity",    "chartboost", "appnext", "fyber",
    "ironsource", "mobvista", "trialpay", "promotion", "bytedance_union", "count"};

}  // namespace

std::string_view ToName(KoMonetizationEventEnum value) { return NameIn(MonetizationNames, value); }
std::string_view ToName(KoEventAdSDKInternalEventEnum value) { return NameIn(AdSDKNames, value); }
std::string_view ToName(KoAdFormatNameEnum value) { return NameIn(FormatNames, value); }
std::string_view ToName(KoEventAdPlatformEnum value) { return NameIn(PlatformNames, value); }

}  // namespace game::KoEventSystem
