#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

// What the ad demo starts: the ad formats and the networks switched on, kept on the device as
// comma-joined lists. With nothing stored, nothing starts.
class TestDemoDebugOptionManager : public Singleton<TestDemoDebugOptionManager> {
 public:
  static constexpr const char* VideoType = "video";
  static constexpr const char* IntersAdsType = "interstitial";
  static constexpr const char* PlatformsKey = "ad_test_available_platform";
  static constexpr const char* TypesKey = "ad_test_available_types";
  // Every network the demo can switch, by its key.
  static constexpr std::array<const char*, 9> PlatformKeys = {"fb_an",  "admob", "applovin",   "ironsource",     "vungle",
                                                              "fyber", "unity", "chartboost", "bytedance_union"};

  TestDemoDebugOptionManager();

  bool isVideoOn() const;
  bool isIntersAdsOn() const;
  bool isPlatformAvailable(const std::string& key) const;
  void toggleVideo();
  void toggleInterstitial();
  // An empty key is ignored.
  void togglePlatform(const std::string& key);
  std::string availableTypesString() const;
  std::string availablePlatformsString() const;

 private:
  static void Toggle(std::vector<std::string>& list, const std::string& item, const char* key);

  std::vector<std::string> availablePlatforms;
  std::vector<std::string> availableAdTypes;
};

}  // namespace game
