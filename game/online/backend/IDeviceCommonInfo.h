#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Called once the advertising-id fetch is over, with whether an id arrived.
using LumoDeviceFetchResult = std::function<void(bool success)>;

// What the backend and analytics requests say about the device; one implementation per platform.
class IDeviceCommonInfo {
 public:
  virtual ~IDeviceCommonInfo() = default;
  virtual void StartFetch(LumoDeviceFetchResult handler) = 0;
  virtual std::string CountryCode() = 0;
  virtual std::int32_t TimeZone() = 0;
  virtual std::string DeviceId() = 0;
  virtual std::string AdvertiseId() = 0;
  virtual std::string OriginalDeviceId() = 0;
  virtual std::string OriginalAdvertiseId() = 0;
  virtual std::string LocalizedModel() = 0;
  virtual std::string DeviceModel() = 0;
  virtual std::string OSTypeVersion() = 0;
  virtual bool IsDeviceOutOfControl() = 0;
  virtual std::string Platform() = 0;
  virtual std::string NewtworkConfig() = 0;
  virtual std::string Carrier() = 0;
  virtual std::string DeviceSavedUserName() = 0;
  virtual std::string LocalLanguageCode() = 0;
  virtual void DeleteUserFromDevice() = 0;
  virtual std::string IsVPN() = 0;
  virtual std::string MCCMNC() = 0;
  // The internet reachability by name: "NotReachable", "ReachableViaCarrierDataNetwork" or
  // "ReachableViaLocalAreaNetwork".
  virtual std::string NetworkReachability() = 0;
};

}  // namespace game
