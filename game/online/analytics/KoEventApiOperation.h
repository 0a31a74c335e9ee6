#pragma once

#include <string>

namespace game::KoEventSystem {

// One analytics route. The host is a setting, chosen once at start (development or production).
struct KoEventApiOperation {
  std::string route;
  std::string method;

  static KoEventApiOperation Monetization() { return {"/in-app-liquidate", "POST"}; }
  static KoEventApiOperation Behavior() { return {"/in-app-behavior", "POST"}; }
  static KoEventApiOperation AdSDK() { return {"/in-app-ad", "POST"}; }

  static void ConfigHost(std::string host);
  static const std::string& host();

  // The host, "/v2" and the route.
  std::string Uri() const;
};

}  // namespace game::KoEventSystem
