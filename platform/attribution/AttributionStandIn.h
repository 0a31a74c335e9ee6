#pragma once

#include <optional>
#include <string>

#include "platform/StandInJournal.h"
#include "platform/attribution/AttributionSdk.h"

namespace platform {

// Records every call to "attribution_log.txt" in the data folder and answers with scripted
// conversion data: organic by default, or a non-organic install from a media source. The
// script comes from "attribution_standin.json" in the data folder, read at Init, or from the
// setters. The conversion arrives in the next frame after Init, as a later callback on the main thread.
class AttributionStandIn : public AttributionSdk {
 public:
  struct Conversion {
    bool organic = true;
    std::string mediaSource;
    std::string campaignId;
    std::string channel;
    std::string siteId;
  };

  static AttributionStandIn& Instance();

  void Init(const std::string& devKey, ConversionDataCallback onConversionDataReceived) override;
  void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values) override;

  // Runs a conversion callback that is due; the frame loop calls it once per frame.
  void DeliverPending();

  void SetConversion(Conversion conversion) { conversion_ = std::move(conversion); }
  // The JSON the SDK hands to its callback for a conversion.
  static std::string ConversionJson(const Conversion& conversion);

  StandInJournal& Journal() { return journal_; }
  // Forgets the calls and the script (tests).
  void Reset();

 private:
  void ReadScript();

  StandInJournal journal_{"attribution_log.txt"};
  std::optional<Conversion> conversion_;
  ConversionDataCallback callback_;
  std::optional<std::string> pending_;
  bool hooked_ = false;
};

}  // namespace platform
