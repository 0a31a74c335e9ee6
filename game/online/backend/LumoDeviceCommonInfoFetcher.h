#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/online/backend/IDeviceCommonInfo.h"

namespace game {

// The device information of this platform, plus the analytics channel group of the device.
class LumoDeviceCommonInfoFetcher {
 public:
  static constexpr const char* CHANNEL_GROUP_KEY = "Umeng_first_launch_time1";

  static void StartFetch(LumoDeviceFetchResult handler) { Info().StartFetch(std::move(handler)); }
  static std::string CountryCode() { return Info().CountryCode(); }
  static std::int32_t TimeZone() { return Info().TimeZone(); }
  static std::string DeviceId() { return Info().DeviceId(); }
  static std::string AdvertiseId() { return Info().AdvertiseId(); }
  static std::string OriginalDeviceId() { return Info().OriginalDeviceId(); }
  static std::string OriginalAdvertiseId() { return Info().OriginalAdvertiseId(); }
  static std::string LocalizedModel() { return Info().LocalizedModel(); }
  static std::string DeviceModel() { return Info().DeviceModel(); }
  static std::string OSTypeVersion() { return Info().OSTypeVersion(); }
  static bool IsDeviceOutOfControl() { return Info().IsDeviceOutOfControl(); }
  static std::string Platform() { return Info().Platform(); }
  static std::string NewtworkConfig() { return Info().NewtworkConfig(); }
  static std::string Carrier() { return Info().Carrier(); }
  static std::string DeviceSavedUserName() { return Info().DeviceSavedUserName(); }
  static std::string LocalLanguageCode() { return Info().LocalLanguageCode(); }
  static void DeleteUserFromDevice() { Info().DeleteUserFromDevice(); }
  static std::string IsVPN() { return Info().IsVPN(); }
  static std::string MCCMNC() { return Info().MCCMNC(); }
  static std::string NetworkReachability() { return Info().NetworkReachability(); }

  // "group_1" to "group_4", drawn from the device id on first use and then kept.
  static std::string UmengChannelString();
  static void SetUmengChannelString(const std::string& group);

  // Replaces the platform's implementation; an empty pointer restores it (tests).
  static void SetCommonInfo(std::shared_ptr<IDeviceCommonInfo> info);

 private:
  static IDeviceCommonInfo& Info();
};

}  // namespace game
