#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Stand-in for the phone's device-information plug-in, answered from this machine.
class DeviceInfoPlugin {
 public:
  // Region of the user's locale ("en_US.UTF-8" gives "US"); "US" without one.
  static std::string CountryCode();
  // Whole hours east of UTC of the local time zone.
  static std::int32_t TimeZone();
  // A stable id for this machine and app: a digest of the machine id, never the id itself.
  static std::string DeviceId();
  static std::string DeviceModel();
  static std::string OSTypeVersion();
  // A desktop has no mobile carrier.
  static std::string Carrier();
  static std::string DeviceSavedUserName();
  // "true" when a tunnel interface (tun, tap, wg, ppp) is up, else "false".
  static std::string checkForVPNConnectivity();
  static std::string CurrentNetworkMCCInfo();
  // "ReachableViaLocalAreaNetwork" when an interface other than loopback is up, else "NotReachable".
  static std::string InternetReachability();

  // Desktops have no advertising id: the callback runs at once with false ("not supported").
  static void RequestAdvertisingIdentifier(const std::function<void(bool supported, const std::string& id)>& callback);
};

}  // namespace platform
