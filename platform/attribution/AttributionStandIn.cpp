/*
 * Plays an attribution service that answers Init with one piece of conversion data. Init settles
 * the conversion, turns it into JSON and parks it as pending; a frame hook then hands it to the
 * callback. Calls and deliveries also go to the journal.
 */
#include "platform/attribution/AttributionStandIn.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace platform {
namespace {

constexpr const char* ScriptFile = "attribution_standin.json";

// The script file's shape.
struct ConversionScript {
  bool organic = true;
  std::string media_source;
  std::string campaign_id;
  std::string af_channel;
  std::string af_siteid;

  template <class V>
  void Fields(V& v) {
    v("organic", organic);
    v("media_source", media_source);
    v("campaign_id", campaign_id);
    v("af_channel", af_channel);
    v("af_siteid", af_siteid);
  }
};

}  // namespace

AttributionSdk& AttributionSdk::Instance() { return AttributionStandIn::Instance(); }

AttributionStandIn& AttributionStandIn::Instance() {
  static AttributionStandIn instance;
  return instance;
}

// A missing or unreadable file leaves the conversion unset, so Init falls back to the organic
// default and the next Init tries the file again.
void AttributionStandIn::ReadScript() {
  const auto text = engine::Files::ReadAll(engine::DataFolder::File(ScriptFile));
  if (!text) {
    return;
  }
  ConversionScript script;
  if (!engine::json::FromText(*text, script)) {
    engine::Log::Warning(std::string("【StandIn】:unreadable ") + ScriptFile + ", using an organic install");
    return;
  }
  // The values are matched by position, so their order has to follow Conversion's members. Four of
  // them are strings, and swapping two would still compile.
  conversion_ = Conversion{script.organic, script.media_source, script.campaign_id, script.af_channel,
                           script.af_siteid};
}

std::string AttributionStandIn::ConversionJson(const Conversion& conversion) {
  engine::json::Json json = engine::json::Json::object();
  // An organic install carries the status alone; source and campaign are left out even if they are
  // filled in.
  if (conversion.organic) {
    json["af_status"] = "Organic";
  } else {
    json["af_status"] = "Non-organic";
    json["media_source"] = conversion.mediaSource;
    json["campaign_id"] = conversion.campaignId;
    json["af_channel"] = conversion.channel;
    json["af_siteid"] = conversion.siteId;
  }
  return engine::json::Dump(json);
}

void AttributionStandIn::Init(const std::string& devKey, ConversionDataCallback onConversionDataReceived) {
  // The key is a build setting, not something to put in a readable file.
  journal_.Write("Init devKey=" + std::string(devKey.empty() ? "(none)" : "(set)"));
  // A conversion from SetConversion wins over the file. One read from the file is kept too, so
  // later edits to it count only after Reset.
  if (!conversion_) {
    ReadScript();
  }
  callback_ = std::move(onConversionDataReceived);
  pending_ = ConversionJson(conversion_.value_or(Conversion{}));
  // The hook stays for good, so it is added once; a second would run DeliverPending twice a frame.
  // Reset leaves the flag set for the same reason.
  if (!hooked_) {
    engine::Application::AddFrameHook(engine::FrameStage::Input, [this] { DeliverPending(); });
    hooked_ = true;
  }
}

void AttributionStandIn::TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
  journal_.Write("Event " + eventName + " " + StandInJournal::MapText(values));
}

void AttributionStandIn::DeliverPending() {
  if (!pending_) {
    return;
  }
  // Taken out before the callback runs, so a nested DeliverPending finds nothing and one Init
  // leads to at most one delivery.
  const std::string json = std::move(*pending_);
  pending_.reset();
  journal_.Write("Conversion " + json);
  if (callback_) {
    callback_(json);
  }
}

void AttributionStandIn::Reset() {
  journal_.Clear();
  conversion_.reset();
  callback_ = nullptr;
  pending_.reset();
}

}  // namespace platform
