#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/adapters/IJxInterstitialAdDelegate.h"
#include "game/ads/adapters/IVnRewardVideoManager.h"
#include "game/ads/config/LumoInterstitialSDKConfigModel.h"
#include "game/ads/config/LumoVideoInitializationSDK.h"

namespace game {

// One ad network's adapter. The cores ask it whether a unit may be loaded or played and tell it
// to do so; it reports back through the format's delegate. A format an adapter does not override
// is never loaded or played on its network.
class LumoAdTurk {
 public:
  virtual ~LumoAdTurk() = default;

  // The network's key in the registry.
  virtual std::string Platform() const = 0;

  // Once per applied configuration, with the network's unit ids of that format.
  virtual void InitVideo(const LumoVideoInitializationSDK& videoConfig, const std::vector<std::string>& videoPlacementIds);
  virtual void InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& interstitialConfig,
                                const std::vector<std::string>& interstitialPlacementIds);

  IVnRewardVideoManager* VideoDelegate() const { return mVideoDelegate; }
  void SetVideoDelegate(IVnRewardVideoManager* delegate) { mVideoDelegate = delegate; }
  virtual bool CanExplicitLoadVideo(const std::string& placement);
  virtual void LoadVideo(const std::string& placement);
  virtual bool CanPlayVideo(const std::string& placement);
  virtual void PlayVideo(const std::string& placement);

  IJxInterstitialAdDelegate* InterstitialDelegate() const { return mInterstitialDelegate; }
  void SetInterstitialDelegate(IJxInterstitialAdDelegate* delegate) { mInterstitialDelegate = delegate; }
  virtual bool CanExplicitLoadInterstitial(const std::string& placement);
  virtual void LoadInterstitial(const std::string& placement);
  virtual bool CanShowInterstitial(const std::string& placement);
  virtual void ShowInterstitial(const std::string& placement);

 protected:
  // Hands work from any thread to the main thread; it is dropped when this adapter is gone by
  // then (replaced in the registry, or the registry itself reset).
  void PostToMainThread(std::function<void()> action);
  // Expires with this adapter, for SDK callbacks that outlive it.
  std::weak_ptr<const bool> Lifetime() const { return mAlive; }
  // The same for a report to the format's core.
  void PostVideo(std::function<void(IVnRewardVideoManager&)> report);
  void PostInterstitial(std::function<void(IJxInterstitialAdDelegate&)> report);

 private:
  IVnRewardVideoManager* mVideoDelegate = nullptr;
  IJxInterstitialAdDelegate* mInterstitialDelegate = nullptr;
  std::shared_ptr<const bool> mAlive = std::make_shared<const bool>(true);
};

}  // namespace game
