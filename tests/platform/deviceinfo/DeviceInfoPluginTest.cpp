/*
 * Queries the device information calls on the running Linux machine. Where the answer depends on
 * the host, the tests check only its form or range, and the country test controls the environment
 * itself.
 */
#include "platform/deviceinfo/DeviceInfoPlugin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using platform::DeviceInfoPlugin;

TEST(DeviceInfoPlugin, CountryComesFromTheLocaleWithAFallback) {
  struct Case {
    const char* lang;
    const char* country;
  };
  // Both variables take precedence over LANG in the usual locale rules, so a value set on the host
  // could hide the cases below.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The country is the part after the underscore and before any dot, so "de_DE.UTF-8" gives DE.
  // "C" and an empty value name no country and fall back to US.
  for (const Case& c : {Case{"de_DE.UTF-8", "DE"}, Case{"pt_BR", "BR"}, Case{"C", "US"}, Case{"", "US"}}) {
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(DeviceInfoPlugin::CountryCode(), c.country) << c.lang;
  }
}

TEST(DeviceInfoPlugin, DeviceIdIsAStableDigestNotTheMachineId) {
  const std::string id = DeviceInfoPlugin::DeviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceInfoPlugin::DeviceId(), id);
  std::string machine;
  std::getline(std::ifstream("/etc/machine-id"), machine);
  // On a host without a readable machine id the string stays empty and there is nothing to
  // compare.
  if (!machine.empty()) {
    EXPECT_NE(id, machine);
  }
}

TEST(DeviceInfoPlugin, AnswersFromTheMachine) {
  EXPECT_FALSE(DeviceInfoPlugin::DeviceModel().empty());
  // Finding the text at position 0 means the answer starts with "Linux ".
  EXPECT_EQ(DeviceInfoPlugin::OSTypeVersion().rfind("Linux ", 0), 0u);
  EXPECT_GE(DeviceInfoPlugin::TimeZone(), -12);
  EXPECT_LE(DeviceInfoPlugin::TimeZone(), 14);
  const std::string vpn = DeviceInfoPlugin::checkForVPNConnectivity();
  EXPECT_TRUE(vpn == "true" || vpn == "false");
  const std::string reach = DeviceInfoPlugin::InternetReachability();
  EXPECT_TRUE(reach == "ReachableViaLocalAreaNetwork" || reach == "NotReachable");
}

TEST(DeviceInfoPlugin, AdvertisingIdIsNotSupportedAndAnswersAtOnce) {
  bool called = false;
  // This starts as true so that the final false must come from the callback.
  bool supported = true;
  DeviceInfoPlugin::RequestAdvertisingIdentifier([&](bool isSupported, const std::string& id) {
    called = true;
    supported = isSupported;
    EXPECT_TRUE(id.empty());
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(supported);
}

}  // namespace
