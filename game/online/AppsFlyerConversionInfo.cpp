#include "game/online/AppsFlyerConversionInfo.h"

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

// The conversion JSON's keys.
struct ConversionFields {
  AppsFlyerConversionInfo& info;
  template <class V>
  void Fields(V& v) {
    v("af_status", info.UserCategory);
    v("af_channel", info.AFChannel);
    v("campaign_id", info.CampaignID);
    v("media_source", info.MediaSource);
    v("af_siteid", info.AFSiteId);
  }
};

}  // namespace

AppsFlyerConversionInfo AppsFlyerConversionInfo::FromConversionJson(const std::string& json) {
  AppsFlyerConversionInfo info;
  engine::json::Json parsed;
  if (json.empty() || !engine::json::Parse(json, parsed) || !parsed.is_object()) {
    return info;
  }
  // A key of another type keeps its default; the others are still taken.
  ConversionFields fields{info};
  engine::json::RecordReader reader(parsed);
  fields.Fields(reader);
  return info;
}

}  // namespace game
