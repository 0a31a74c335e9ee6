/*
 * Converts the remote video section into the initialisation model, logging the settings on the
 * way. Network and management settings are copied by field name, while the unit texts are parsed
 * one by one into two placement models, "global" first and "negative" second. Without the section
 * or its sdk_config there is no model at all; other absent parts just leave empty lists or
 * defaults.
 */
#include "game/ads/config/LumoVideoAdConfigConvert.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/config/LumoAdUnitText.h"
#include "game/ads/foundation/CopyByFieldName.h"

namespace game {
namespace {

// The network settings as they may be logged: the credentials stay out of the log.
std::string WithoutCredentials(const LumoVideoPlatformSDKConfig& settings) {
  // The erasing works on a JSON copy, so the settings themselves keep their credentials. Fields
  // are removed by name, so a new credential field has to be added below to stay out of the log.
  engine::json::Json json = engine::json::ToJson(settings);
  for (auto& [network, record] : json.items()) {
    if (record.is_object()) {
      record.erase("app_id");
      record.erase("api_key");
    }
  }
  return engine::json::Dump(json);
}

}  // namespace

std::optional<LumoVideoInitializationModel> LumoVideoAdConfigConvert::toInitializationModel(
    const std::optional<LumoVideoAdsConfig>& config) {
  if (!config || !config->sdk_config) {
    engine::Log::Error("video config is null or empty");
    return std::nullopt;
  }
  engine::Log::Info("sdk config " + WithoutCredentials(*config->sdk_config));
  LumoVideoInitializationModel model;
  // Set to 0 here whatever the remote section holds.
  model.internalEventPercentage = 0;
  model.SDKs = CopyByFieldName<LumoVideoInitializationSDKModels>(*config->sdk_config);
  model.placementModels.push_back(globalPacementModel(config->placement_config));
  model.placementModels.push_back(negativePlacementModel(config->placement_config));
  // Without this section the model keeps the management settings it was constructed with.
  if (config->management_config) {
    engine::Log::Info("management_config " + engine::json::ToText(*config->management_config));
    model.management_config = CopyByFieldName<LumoVideoAds::LumoVideoManagementConfigModel>(*config->management_config);
  }
  return model;
}

LumoVideoPlacementModel LumoVideoAdConfigConvert::globalPacementModel(const std::optional<LumoVideoPlacementConfig>& placements) {
  // The model is made even without placements, so the key is present with an empty list.
  return {std::string(GlobalPlacementKey), placements ? placementIdModels(placements->global) : std::vector<LumoVideoPlacementIdModel>{}};
}

LumoVideoPlacementModel LumoVideoAdConfigConvert::negativePlacementModel(const std::optional<LumoVideoPlacementConfig>& placements) {
  return {std::string(NegativePlacementKey),
          placements ? placementIdModels(placements->negative) : std::vector<LumoVideoPlacementIdModel>{}};
}

std::vector<LumoVideoPlacementIdModel> LumoVideoAdConfigConvert::placementIdModels(const std::vector<std::string>& texts) {
  std::vector<LumoVideoPlacementIdModel> units;
  for (const std::string& text : texts) {
    // A refused text leaves no gap, and the kept units stay in configuration order.
    if (std::optional<LumoVideoPlacementIdModel> unit = placementIdModel(text)) {
      units.push_back(std::move(*unit));
    }
  }
  return units;
}

std::optional<LumoVideoPlacementIdModel> LumoVideoAdConfigConvert::placementIdModel(std::string_view text) {
  const std::vector<std::string> fields = LumoAdUnitText::Split(text);
  // Split returns at least one field, so the first can be read even for an empty text.
  const std::optional<LumoVideoAdType> network = videoSource(fields[0]);
  if (!network || *network == LumoVideoAdType::count) {
    return std::nullopt;
  }
  LumoVideoPlacementIdModel unit;
  unit.platform = *network;
  // Id and cap may be left out: "unity" alone gives an empty id and cap 1, and "unity#abc" gives
  // cap 1 too. Fields after the third are ignored.
  unit.placementId = fields.size() > 1 ? fields[1] : std::string();
  if (fields.size() > 2) {
    const std::optional<std::int32_t> cap = LumoAdUnitText::ParseCap(fields[2]);
    // A cap that is written but unreadable drops the whole unit instead of falling back to 1:
    // "unity#abc#x" gives none. Zero and negative numbers are accepted.
    if (!cap) {
      return std::nullopt;
    }
    unit.cap = *cap;
  } else {
    unit.cap = 1;
  }
  return unit;
}

std::optional<LumoVideoAdType> LumoVideoAdConfigConvert::videoSource(std::string_view name) {
  // This name is compared exactly, while the table's names below ignore case, so "AdMob" is found
  // as admob.
  if (name == "facebook") {
    return LumoVideoAdType::fb_an;
  }
  return ParseLumoVideoAdType(name, NameCase::Ignored);
}

}  // namespace game
