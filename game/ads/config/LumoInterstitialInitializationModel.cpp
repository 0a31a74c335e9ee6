/*
 * Turns the interstitial configuration into the model used at run time. ConvertFrom replaces
 * absent sections with default ones and parses the unit texts into network, id and cap. A text
 * that fails a check is dropped without a message, so the list can be shorter than the configured
 * one. The lookups then work on the parsed list alone.
 */
#include "game/ads/config/LumoInterstitialInitializationModel.h"

#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/config/LumoAdUnitText.h"
#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/config/LumoPlacementLookup.h"

namespace game {

LumoInterstitialInitializationModel LumoInterstitialInitializationModel::ConvertFrom(const LumoInterstitialConfigModel& config) {
  LumoInterstitialInitializationModel model;
  model.management_config = config.management_config.value_or(LumoInterstitialManagementConfigModel{});
  model.SDKs = config.sdk_config.value_or(LumoInterstitialSDKConfigModel{});
  model.placementModels = mBuildPlacementModels(config.placement_config);
  return model;
}

std::vector<JxInterstitialPlacementModel> LumoInterstitialInitializationModel::mBuildPlacementModels(
    const std::optional<LumoInterstitialPlacementModel>& placements) {
  JxInterstitialPlacementModel global;
  global.PlacementKey = LumoPlacementKey::Global;
  if (placements) {
    global.PlacementIdsArray = getPlacementIdModels(placements->global);
  }
  // The "global" model is there even without any unit text, so looking it up gives an empty list
  // and not null.
  return {std::move(global)};
}

std::vector<JxInterstitialPlacementIdModel> LumoInterstitialInitializationModel::getPlacementIdModels(
    const std::vector<std::string>& texts) {
  std::vector<JxInterstitialPlacementIdModel> units;
  for (const std::string& text : texts) {
    const std::vector<std::string> fields = LumoAdUnitText::Split(text);
    // "admob#abc#3" passes with its three fields; "admob#abc" is dropped, as no default cap is
    // assumed here.
    if (fields.size() != 3) {
      continue;
    }
    const std::optional<JxInterstitialAdPlatform> network = mGetPlatform(fields[0]);
    const std::optional<std::int32_t> cap = LumoAdUnitText::ParseCap(fields[2]);
    // "count" parses as a name but is no network, and a cap of 0 or less would leave no show. The
    // tests for empty results must stay ahead of the dereferences.
    if (!network || *network == JxInterstitialAdPlatform::count || !cap || *cap <= 0 || fields[1].empty()) {
      continue;
    }
    units.push_back({*network, fields[1], *cap});
  }
  return units;
}

std::optional<JxInterstitialAdPlatform> LumoInterstitialInitializationModel::mGetPlatform(std::string_view name) {
  // The configuration may use these two names besides the table's own "fb_an" and
  // "bytedance_union". Case matters for all names here, so "AdMob" gives none.
  if (name == "facebook") {
    return JxInterstitialAdPlatform::fb_an;
  }
  if (name == "bytedance") {
    return JxInterstitialAdPlatform::bytedance_union;
  }
  return ParseJxInterstitialAdPlatform(name, NameCase::Exact);
}

const JxInterstitialPlacementModel* LumoInterstitialInitializationModel::GetPlacementModel(std::string_view placementKey) const {
  return LumoPlacementLookup::Find(placementModels, placementKey, &JxInterstitialPlacementModel::PlacementKey);
}

int LumoInterstitialInitializationModel::GetPlacementIdOrder(std::string_view placementKey, std::string_view placementId) const {
  // Positions count the kept units only: if the first text was dropped, the second one has order
  // 1.
  return LumoPlacementLookup::Order(placementModels, placementKey, placementId, &JxInterstitialPlacementModel::PlacementKey,
                                    &JxInterstitialPlacementModel::PlacementIdsArray, &JxInterstitialPlacementIdModel::PlacementId);
}

}  // namespace game
