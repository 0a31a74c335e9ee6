#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

// The attribution service: named events, and the install's conversion data delivered once
// to a callback some time after start.
class AttributionSdk {
 public:
  using ConversionDataCallback = std::function<void(const std::string& conversionJson)>;

  virtual ~AttributionSdk() = default;
  virtual void Init(const std::string& devKey, ConversionDataCallback onConversionDataReceived) = 0;
  virtual void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& values) = 0;

  // The game's SDK: the stand-in.
  static AttributionSdk& Instance();
};

}  // namespace platform
