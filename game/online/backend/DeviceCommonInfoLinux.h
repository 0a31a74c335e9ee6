/*
 * Gives the Linux answers to the device interface, some forwarded to the plug-in and others fixed
 * in place. StartFetch fills the one stored member, and both advertising-id getters read it. Until
 * then they return an empty text.
 */
#pragma once

#include <string>

#include "game/online/backend/IDeviceCommonInfo.h"

namespace game {

// The device information on Linux, over the device-info plug-in stand-in.
class DeviceCommonInfoLinux : public IDeviceCommonInfo {
 public:
  void StartFetch(LumoDeviceFetchResult handler) override;
  std::string CountryCode() override;
  std::int32_t TimeZone() override;
  std::string DeviceId() override;
  std::string AdvertiseId() override { return advertiseId; }
  // Goes through DeviceId(), so the two ids cannot differ.
  std::string OriginalDeviceId() override { return DeviceId(); }
  std::string OriginalAdvertiseId() override { return advertiseId; }
  std::string LocalizedModel() override { return ""; }
  std::string DeviceModel() override;
  std::string OSTypeVersion() override;
  bool IsDeviceOutOfControl() override { return false; }
  std::string Platform() override { return "Linux"; }
  std::string NewtworkConfig() override { return ""; }
  std::string Carrier() override;
  std::string DeviceSavedUserName() override;
  std::string LocalLanguageCode() override { return "CN"; }
  // The interface declares this pure virtual, so a body is needed even though nothing is deleted.
  void DeleteUserFromDevice() override {}
  std::string IsVPN() override;
  std::string MCCMNC() override;
  std::string NetworkReachability() override;

 private:
  std::string advertiseId;  // "" until a fetch brings one
};

}  // namespace game
