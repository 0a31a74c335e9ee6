#pragma once

#include <string>

#include "game/ads/config/JxInterstitialAdPlatform.h"

namespace game {

// What a network adapter reports to the interstitial core, on the main thread.
class IJxInterstitialAdDelegate {
 public:
  virtual void InterstitialAdDidRequest(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialAdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialAdFailToLoad(JxInterstitialAdPlatform platform, const std::string& placementId,
                                        const std::string& error) = 0;
  // The show attempt's outcome: an empty error means the interstitial is showing.
  virtual void InterstitialAdWillShow(JxInterstitialAdPlatform platform, const std::string& placementId,
                                      const std::string& error) = 0;
  virtual void InterstitialAdDidImpression(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialAdDidClick(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;
  virtual void InterstitialAdDidClose(JxInterstitialAdPlatform platform, const std::string& placementId) = 0;

 protected:
  ~IJxInterstitialAdDelegate() = default;
};

}  // namespace game
