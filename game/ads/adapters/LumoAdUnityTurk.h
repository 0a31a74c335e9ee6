#pragma once

#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/unityads/UnityAdsStandIn.h"

namespace game {

// Unity Ads, rewarded video only. The SDK loads by itself and reports per-placement content
// states, on its own threads; only the configured placements are reported to the core.
class LumoAdUnityTurk : public LumoAdTurk {
 public:
  explicit LumoAdUnityTurk(platform::UnityAdsStandIn& sdk) : mSDK(sdk) {}
  ~LumoAdUnityTurk() override;

  std::string Platform() const override { return "unity"; }

  void InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) override;
  bool CanPlayVideo(const std::string& id) override;
  void PlayVideo(const std::string& id) override;

 private:
  bool IsConfigured(const std::string& id) const;

  platform::UnityAdsStandIn& mSDK;
  std::string mGameId;
  // Written on the main thread before the SDK starts; the SDK's threads only read it.
  std::vector<std::string> mAllVideoPlacementIds;
};

}  // namespace game
