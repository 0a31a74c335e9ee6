/*
 * Answers questions about the device by forwarding them to static functions of the platform
 * plug-in, so nothing but the advertising id is kept here. That id arrives through a callback,
 * which stores it before telling the handler of success. A handler given true can therefore read
 * the new id from the object straight away.
 */
#include "game/online/backend/DeviceCommonInfoLinux.h"

#include "engine/core/Log.h"
#include "game/online/backend/NetworkExtensions.h"
#include "platform/deviceinfo/DeviceInfoPlugin.h"

namespace game {

void DeviceCommonInfoLinux::StartFetch(LumoDeviceFetchResult handler) {
  engine::Log::Info("LumoDeviceInfo will start fetch device id");
  // The callback holds a plain `this`, so the object has to outlive the request.
  platform::DeviceInfoPlugin::RequestAdvertisingIdentifier([this, handler](bool supported, const std::string& id) {
    // The stored id is left as it was, so one from an earlier fetch survives an unsupported
    // answer.
    if (!supported) {
      if (handler) {
        handler(false);
      }
      return;
    }
    engine::Log::Info("LumoDeviceInfo did fetch device id " + NetworkExtensions::MaskIdentifier(id));
    advertiseId = id;
    if (handler) {
      handler(true);
    }
  });
}

std::string DeviceCommonInfoLinux::CountryCode() { return platform::DeviceInfoPlugin::CountryCode(); }
std::int32_t DeviceCommonInfoLinux::TimeZone() { return platform::DeviceInfoPlugin::TimeZone(); }
std::string DeviceCommonInfoLinux::DeviceId() { return platform::DeviceInfoPlugin::DeviceId(); }
std::string DeviceCommonInfoLinux::DeviceModel() { return platform::DeviceInfoPlugin::DeviceModel(); }
std::string DeviceCommonInfoLinux::OSTypeVersion() { return platform::DeviceInfoPlugin::OSTypeVersion(); }
std::string DeviceCommonInfoLinux::Carrier() { return platform::DeviceInfoPlugin::Carrier(); }
std::string DeviceCommonInfoLinux::DeviceSavedUserName() { return platform::DeviceInfoPlugin::DeviceSavedUserName(); }
std::string DeviceCommonInfoLinux::IsVPN() { return platform::DeviceInfoPlugin::checkForVPNConnectivity(); }
std::string DeviceCommonInfoLinux::MCCMNC() { return platform::DeviceInfoPlugin::CurrentNetworkMCCInfo(); }
std::string DeviceCommonInfoLinux::NetworkReachability() { return platform::DeviceInfoPlugin::InternetReachability(); }

}  // namespace game
