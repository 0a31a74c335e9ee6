/*
 * Checks the Linux device info, which takes the device id from the platform plugin and gives fixed
 * answers for the rest.
 */
#include "game/online/backend/DeviceCommonInfoLinux.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/deviceinfo/DeviceInfoPlugin.h"

namespace {

TEST(DeviceCommonInfoLinux, FetchReportsNoAdvertisingIdAtOnce) {
  game::DeviceCommonInfoLinux info;
  // The optional tells a callback that reported false from one that never ran. Nothing is pumped,
  // so StartFetch must call it before returning.
  std::optional<bool> result;
  info.StartFetch([&](bool success) { result = success; });
  EXPECT_EQ(result, false);
  EXPECT_EQ(info.AdvertiseId(), "");
  EXPECT_EQ(info.OriginalAdvertiseId(), "");
}

TEST(DeviceCommonInfoLinux, ForwardsThePluginAndFixedAnswers) {
  game::DeviceCommonInfoLinux info;
  EXPECT_EQ(info.DeviceId(), platform::DeviceInfoPlugin::DeviceId());
  EXPECT_EQ(info.OriginalDeviceId(), info.DeviceId());
  EXPECT_EQ(info.Platform(), "Linux");
  EXPECT_EQ(info.LocalizedModel(), "");
  EXPECT_EQ(info.NewtworkConfig(), "");
  EXPECT_FALSE(info.IsDeviceOutOfControl());
  EXPECT_EQ(info.LocalLanguageCode(), "CN");
}

}  // namespace
