#pragma once

#include <string>

namespace game {

// What the tracker's start takes from the device and the build; the rest comes from the app
// configuration.
struct TrackSetupInfo {
  std::string appVersion;
  std::string bundleId;
  std::string countryCode;
  std::string osVersion;
  std::string deviceModel;
  std::string deviceId;
  std::string advertiseId;  // empty while unknown
  std::string userId;       // the backend user, empty before the first sign-in
  bool onLocalAreaNetwork = false;
  bool isDebug = false;
  // Development builds send analytics to the development endpoint.
  bool isDevelopmentBuild = false;
};

}  // namespace game
