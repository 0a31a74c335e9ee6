#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "platform/ads/vungle/VungleStandIn.h"

namespace game {

// Vungle, for rewarded video and interstitials, which it handles as exact twins. Its SDK starts
// only once both formats named it with settings; loads asked before are queued. Every event is
// posted to the main thread and goes to the video side, then to the interstitial side. An ad
// whose finish event has not come 0.1 s of game time after it started counts as closed without
// reward, and Vungle is then switched off for the process.
class LumoAdVungleTurk : public LumoAdTurk {
 public:
  static constexpr double CloseCheckSeconds = 0.1;

  explicit LumoAdVungleTurk(platform::VungleStandIn& sdk);
  ~LumoAdVungleTurk() override;

  std::string Platform() const override { return "vungle"; }

  void InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) override;
  void InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                        const std::vector<std::string>& ids) override;

  bool CanExplicitLoadVideo(const std::string& id) override { return CanLoad(mVideo, id); }
  void LoadVideo(const std::string& id) override { Load(mVideo, id); }
  bool CanPlayVideo(const std::string& id) override { return CanPlay(mVideo, id); }
  void PlayVideo(const std::string& id) override { Play(mVideo, id); }

  bool CanExplicitLoadInterstitial(const std::string& id) override { return CanLoad(mInterstitial, id); }
  void LoadInterstitial(const std::string& id) override { Load(mInterstitial, id); }
  bool CanShowInterstitial(const std::string& id) override { return CanPlay(mInterstitial, id); }
  void ShowInterstitial(const std::string& id) override { Play(mInterstitial, id); }

 private:
  // One format's state and its reports to its core.
  struct Format {
    bool mIsSetUp = false;
    std::vector<std::string> mAllPlacementIds;
    std::set<std::string> mLoadingIds;
    // The ads of the format that the SDK holds and the held count includes.
    std::set<std::string> mAvailableIds;
    int mMaxConcurrentCount = 3;
    int mUnderHandlingIdsCount = 0;
    bool mAdCloseNormally = false;
    // The current play has been reported closed, by its finish event or by the close check.
    bool mCloseReported = true;
    std::vector<std::string> mAdNeedLoadBeforeInit;

    std::function<void(const std::string&)> requested, loaded, impression, click;
    std::function<void(const std::string&, const std::string&)> loadFailed, willStart;
    std::function<void(const std::string&, bool)> closed;

    bool Configured(const std::string& id) const;
  };

  void Init(Format& format, const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids);
  void TryInitSDK();
  bool CanLoad(const Format& format, const std::string& id) const;
  void Load(Format& format, const std::string& id);
  bool CanPlay(const Format& format, const std::string& id) const;
  void Play(Format& format, const std::string& id);

  void OnInitialized(Format& format);
  void OnPlayable(Format& format, const std::string& id, bool playable);
  void OnStarted(Format& format, const std::string& id);
  void OnFinished(Format& format, const std::string& id, bool completedView, bool clicked);
  void EndPlay(Format& format, const std::string& id);
  engine::Routine CloseCheck(Format* format, std::string id);

  platform::VungleStandIn& mSDK;
  bool mIsSDKInitialized = false;
  std::string mSDKAppId;
  bool mAdCloseExceptionHappened = false;
  Format mVideo;
  Format mInterstitial;
  bool mSDKStarted = false;
};

}  // namespace game
