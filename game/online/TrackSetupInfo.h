#pragma once

#include <string>

namespace game {

// What the tracker's start takes from the app configuration and the device.
struct TrackSetupInfo {
  std::string appName;
  std::string clientName;  // prefix of a new customer user id
  std::string appVersion;
  std::string bundleId;
  std::string analyticsAppKey;  // the analytics service's app key
  std::string koEventHost;      // the analytics endpoint: development or production
  std::string koEventKey;       // 16 characters
  std::string countryCode;
  std::string osVersion;
  std::string deviceModel;
  std::string deviceId;
  std::string advertiseId;  // empty while unknown
  std::string userId;       // the backend user, empty before the first sign-in
  bool onLocalAreaNetwork = false;
  bool isDebug = false;
};

}  // namespace game
