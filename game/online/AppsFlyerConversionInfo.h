#pragma once

#include <string>

namespace game {

// The install's attribution as the attribution service reported it.
struct AppsFlyerConversionInfo {
  std::string UserCategory = "Organic";
  std::string AFChannel;
  std::string CampaignID;
  std::string MediaSource;
  std::string AFSiteId;

  // The record of a conversion JSON text; the defaults for keys that are missing and for
  // text that is not a JSON object.
  static AppsFlyerConversionInfo FromConversionJson(const std::string& json);
};

}  // namespace game
