/*
 * Ties each network key to a function that makes its adapter, as one constant array that the
 * registry walks. Adapters that need an SDK object or build information get it from a factory of
 * their own, while the others share a template. Nothing is made until a row's create is called, so
 * reading the table has no side effects on the SDKs.
 */
#include "game/ads/adapters/LumoAdTurkTable.h"

#include <array>

#include "game/ads/adapters/LumoAdAdmobTurk.h"
#include "game/ads/adapters/LumoAdApplovinTurk.h"
#include "game/ads/adapters/LumoAdBytedanceUnionTurk.h"
#include "game/ads/adapters/LumoAdChartBoostTurk.h"
#include "game/ads/adapters/LumoAdFacebookTurk.h"
#include "game/ads/adapters/LumoAdIronSourceTurk.h"
#include "game/ads/adapters/LumoAdUnityTurk.h"
#include "game/ads/adapters/LumoAdVungleTurk.h"
#include "game/ads/foundation/LumoAdDevelopmentBuild.h"
#include "platform/deviceinfo/DeviceInfoPlugin.h"

namespace game {
namespace {

// Fits adapters with a default constructor. The result converts to a pointer to the base, whose
// virtual destructor lets the registry delete it.
template <class Turk>
std::unique_ptr<LumoAdTurk> Make() {
  return std::make_unique<Turk>();
}

// The machine's own stable id stands in for the Android id.
std::unique_ptr<LumoAdTurk> MakeAdmob() {
  return std::make_unique<LumoAdAdmobTurk>(platform::AdmobStandIn::Instance(), LumoAdDevelopmentBuild(),
                                           platform::DeviceInfoPlugin::DeviceId());
}

std::unique_ptr<LumoAdTurk> MakeIronSource() {
  return std::make_unique<LumoAdIronSourceTurk>(platform::IronSourceStandIn::Instance());
}

std::unique_ptr<LumoAdTurk> MakeFacebook() {
  return std::make_unique<LumoAdFacebookTurk>(platform::AudienceNetworkStandIn::Instance(), LumoAdDevelopmentBuild());
}

std::unique_ptr<LumoAdTurk> MakeApplovin() {
  return std::make_unique<LumoAdApplovinTurk>(platform::AppLovinStandIn::Instance(), LumoAdDevelopmentBuild());
}

// The adapter keeps a reference to this instance and calls it again in its destructor, so the
// instance has to outlive the adapter.
std::unique_ptr<LumoAdTurk> MakeUnity() { return std::make_unique<LumoAdUnityTurk>(platform::UnityAdsStandIn::Instance()); }

std::unique_ptr<LumoAdTurk> MakeVungle() { return std::make_unique<LumoAdVungleTurk>(platform::VungleStandIn::Instance()); }

// Initialisation follows this order: vungle, ironsource, admob, fb_an, applovin, chartboost,
// unity, bytedance_union. adcolony and fyber have no adapter.
constexpr std::array Rows = {
    LumoAdTurkRow{"vungle", &MakeVungle},
    LumoAdTurkRow{"ironsource", &MakeIronSource},
    LumoAdTurkRow{"admob", &MakeAdmob},
    LumoAdTurkRow{"fb_an", &MakeFacebook},
    LumoAdTurkRow{"applovin", &MakeApplovin},
    LumoAdTurkRow{"chartboost", &Make<LumoAdChartBoostTurk>},
    LumoAdTurkRow{"unity", &MakeUnity},
    LumoAdTurkRow{"bytedance_union", &Make<LumoAdBytedanceUnionTurk>},
};

}  // namespace

// The span points into an array of static storage, so callers may keep it for as long as they
// like.
std::span<const LumoAdTurkRow> LumoAdTurkTable() { return Rows; }

}  // namespace game
