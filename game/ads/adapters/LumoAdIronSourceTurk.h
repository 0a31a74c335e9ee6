#pragma once

#include <string>
#include <vector>

#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/ironsource/IronSourceStandIn.h"

namespace game {

// ironSource in demand-only mode: the configuration's placement id is the instance id. The SDK
// loads videos by itself and answers readiness per instance; the adapter keeps id lists and an
// interstitial counter. Events come on the SDK's threads and are posted to the main thread.
class LumoAdIronSourceTurk : public LumoAdTurk {
 public:
  explicit LumoAdIronSourceTurk(platform::IronSourceStandIn& sdk);
  ~LumoAdIronSourceTurk() override;

  std::string Platform() const override { return "ironsource"; }

  void InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) override;
  void InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                        const std::vector<std::string>& ids) override;

  bool CanPlayVideo(const std::string& id) override;
  void PlayVideo(const std::string& id) override;

  bool CanExplicitLoadInterstitial(const std::string& id) override;
  void LoadInterstitial(const std::string& id) override;
  bool CanShowInterstitial(const std::string& id) override;
  void ShowInterstitial(const std::string& id) override;

 private:
  void SetUp();
  void SubscribeVideo();
  void SubscribeInterstitial();

  platform::IronSourceStandIn& mSDK;

  bool mIsVideoInit = false;
  bool mIsInterstitialInit = false;
  bool mIsSDKSetUp = false;
  std::vector<std::string> mAllVideoInstanceIds;
  std::vector<std::string> mAllInterstitialInstanceIds;
  std::vector<std::string> mInterstitialLoadingId;
  int mInterstitialMaxConcurrentCount = 1;
  int mInterstitialUnderHandlingIdsCount = 0;
};

}  // namespace game
