/*
 * Turns the demo's video configuration into the start-up model by running the live converter on a
 * reduced copy of it. The copy carries the placements and the management settings, while its
 * network settings are present but empty. The demo's own network settings are put into the
 * finished model afterwards.
 */
#include "game/debug/addemo/LumoVideoAdConfigConvert.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/config/LumoAdUnitText.h"
#include "game/ads/config/LumoVideoAdConfigConvert.h"
#include "game/ads/foundation/CopyByFieldName.h"

namespace game::LumoAdsDemo {
namespace {

// "bytedance#id#cap" as "bytedance_union#id#cap"; other units as they are.
std::vector<std::string> WithBytedanceUnion(const std::vector<std::string>& units) {
  std::vector<std::string> mapped;
  for (const std::string& unit : units) {
    const std::vector<std::string> fields = LumoAdUnitText::Split(unit);
    // The unit is kept from the end of its first field on: "bytedance#77#3" becomes
    // "bytedance_union" plus "#77#3". The whole field has to match, so a unit that already starts
    // with "bytedance_union" is not extended again.
    mapped.push_back(fields[0] == "bytedance" ? "bytedance_union" + unit.substr(fields[0].size()) : unit);
  }
  return mapped;
}

}  // namespace

std::optional<LumoVideoInitializationModel> LumoVideoAdConfigConvert::toInitializationModel(const LumoVideoAdsConfig& config) {
  if (!config.sdk_config) {
    engine::Log::Error("[AdsDemo] the demo video config has no network settings");
    return std::nullopt;
  }
  game::LumoVideoAdsConfig live;
  live.sdk_config.emplace();
  if (config.placement_config) {
    live.placement_config = LumoVideoPlacementConfig{WithBytedanceUnion(config.placement_config->global),
                                                     WithBytedanceUnion(config.placement_config->negative)};
  }
  if (config.management_config) {
    live.management_config = CopyByFieldName<game::LumoVideoManagementConfigModel>(*config.management_config);
  }
  std::optional<LumoVideoInitializationModel> model = game::LumoVideoAdConfigConvert::toInitializationModel(live);
  if (model) {
    // This has to follow the conversion, as it replaces whatever SDKs the live converter put in
    // the model.
    model->SDKs = CopyByFieldName<LumoVideoInitializationSDKModels>(*config.sdk_config);
  }
  return model;
}

}  // namespace game::LumoAdsDemo
