#pragma once

#include <string>

namespace game {

// What the tracker's start takes from the build; the rest comes from the app configuration,
// the backend client's base settings and the device information.
struct TrackSetupInfo {
  std::string bundleId;
  bool isDebug = false;
  // Development builds send analytics to the development endpoint.
  bool isDevelopmentBuild = false;
};

}  // namespace game
