/*
 * Gathers the configuration sections into one record, which LumoConfigCache parses and holds.
 * Fields pairs each section with its JSON key, and the visitor descends from there into the
 * section's own Fields. Sections are independent, so one can be absent while the others are
 * filled.
 */
#pragma once

#include <optional>

#include "game/online/backend/LumoAdDisplayConfig.h"
#include "game/online/backend/LumoBonusConfig.h"
#include "game/online/backend/LumoIAPConfig.h"
#include "game/online/backend/LumoInterstitialAdsConfig.h"
#include "game/online/backend/LumoMiscConfig.h"
#include "game/online/backend/LumoNativeAdConfig.h"
#include "game/online/backend/LumoOwConfig.h"
#include "game/online/backend/LumoSwitcherConfig.h"
#include "game/online/backend/LumoUIParamsConfig.h"
#include "game/online/backend/LumoVideoAdsConfig.h"

namespace game {

// The remote configuration delivered with the sign-in reply. Every section starts as an
// empty record; a section sent as null is absent.
struct LumoRemoteConfig {
  // std::in_place makes the optional hold a default record from the start; a plain declaration
  // would leave it absent. Readers still have to test it, because null in the JSON clears it.
  std::optional<LumoAdDisplayConfig> ads_display_config{std::in_place};
  std::optional<LumoNativeAdConfig> native_ads_config{std::in_place};
  std::optional<LumoVideoAdsConfig> video_config{std::in_place};
  std::optional<LumoInterstitialAdsConfig> interstitial_ads_config{std::in_place};
  std::optional<LumoOwConfig> ow_config{std::in_place};
  std::optional<LumoSwitcherConfig> switchers_config{std::in_place};
  std::optional<LumoIAPConfig> iap_config{std::in_place};
  // With this section present but empty, save_life_times reads 2; with the section absent there is
  // no such default to read.
  std::optional<LumoMiscConfig> misc_config{std::in_place};
  std::optional<LumoUIParamsConfig> ui_params_config{std::in_place};
  std::optional<LumoBonusConfig> bonus_config{std::in_place};

  // A section added above without a line here would keep its default, as the visitor would not see
  // it.
  template <class V>
  void Fields(V& v) {
    v("ads_display_config", ads_display_config);
    v("native_ads_config", native_ads_config);
    v("video_config", video_config);
    v("interstitial_ads_config", interstitial_ads_config);
    v("ow_config", ow_config);
    v("switchers_config", switchers_config);
    v("iap_config", iap_config);
    v("misc_config", misc_config);
    v("ui_params_config", ui_params_config);
    v("bonus_config", bonus_config);
  }
};

}  // namespace game
