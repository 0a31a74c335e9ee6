/*
 * Drives AppLovin rewarded videos and interstitials with one slot counter and one loading id per
 * format. An init call stores the limit and brings the SDK up once; a load takes a slot and
 * records the id; a show records the playing id. The SDK's answers then pass through OnVideoEvent
 * and OnInterstitialEvent, which look up those recorded ids, tell the delegate and give slots
 * back. Callers are expected to ask the matching Can method before a load, because the load
 * methods do not check.
 */
#include "game/ads/adapters/LumoAdApplovinTurk.h"

#include <algorithm>

#include "game/ads/foundation/LumoAdDebug.h"

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::applovin;
constexpr JxInterstitialAdPlatform Interstitial = JxInterstitialAdPlatform::applovin;

// Case-sensitive substring test, so a keyword matches wherever it stands in the message.
bool Has(const std::string& text, const char* keyword) { return text.find(keyword) != std::string::npos; }

}  // namespace

LumoAdApplovinTurk::LumoAdApplovinTurk(platform::AppLovinStandIn& sdk, bool developmentBuild)
    : mSDK(sdk), mDevelopmentBuild(developmentBuild) {}

LumoAdApplovinTurk::~LumoAdApplovinTurk() {
  // The listener captures this, so it has to be withdrawn before the adapter goes; without a
  // finished InitSDK there is none to withdraw.
  if (mIsSDKInitlized) {
    mSDK.SetUnityAdListener(EventReceiverName, nullptr);
  }
}

void LumoAdApplovinTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  mVideoAllZoneIds.insert(mVideoAllZoneIds.end(), ids.begin(), ids.end());
  // A setting of 0 or below becomes 1, since a limit of 0 would refuse each load; a setting of 4
  // stays 4.
  mVideoMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  InitSDK(settings.app_id);
}

void LumoAdApplovinTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                                          const std::vector<std::string>& ids) {
  mInterstitialAllZoneIds.insert(mInterstitialAllZoneIds.end(), ids.begin(), ids.end());
  mInterstitialMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  InitSDK(settings.app_id);
}

void LumoAdApplovinTurk::InitSDK(const std::string& key) {
  // Both formats come through here, and the first non-empty key wins: a later call with another
  // key changes nothing. An empty key leaves the flag unset, so the other format's call can still
  // bring the SDK up.
  if (mIsSDKInitlized) {
    return;
  }
  if (key.empty()) {
    LumoAdDebug::LogError(Platform(), "app key is empty");
    return;
  }
  mSDK.SetVerboseLogging(mDevelopmentBuild ? "true" : "false");
  mSDK.SetHasUserConsent("true");
  mSDK.SetSdkKey(key);
  mSDK.InitializeSdk();
  // The messages reach the receiver on the SDK's thread; both handlers read them on the main one.
  mSDK.SetUnityAdListener(EventReceiverName, [this](const std::string& ev) {
    PostToMainThread([this, ev] {
      OnVideoEvent(ev);
      OnInterstitialEvent(ev);
    });
  });
  mSDK.EnableTestAds(mDevelopmentBuild ? "true" : "false");
  mIsSDKInitlized = true;
}

// [Rewarded video]

bool LumoAdApplovinTurk::CanExplicitLoadVideo(const std::string& id) {
  // One load at a time, because a load event is matched to mVideoLastLoadingZoneId. With a limit
  // of 2 and one ad loaded, the count is 1 and a second load may start; once that loads too, the
  // count is 2 and a third is refused until an ad is hidden.
  return mVideoLastLoadingZoneId.empty() && !id.empty() && mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount;
}

void LumoAdApplovinTurk::LoadVideo(const std::string& id) {
  mVideoLastLoadingZoneId = id;
  ++mVideoUnderHandlingIdsCount;
  mSDK.LoadRewardedInterstitial(id);
  if (VideoDelegate()) {
    VideoDelegate()->videoDidRequest(Video, id);
  }
}

bool LumoAdApplovinTurk::CanPlayVideo(const std::string& id) { return !id.empty() && mSDK.IsIncentInterstitialReady(id); }

void LumoAdApplovinTurk::PlayVideo(const std::string& id) {
  if (!CanPlayVideo(id)) {
    if (VideoDelegate()) {
      VideoDelegate()->videoWillStart(Video, id, "not playable");
    }
    return;
  }
  // Recorded before the show call, so that the events it causes find the id and the playing flag.
  mVideoLastPlayingZoneId = id;
  mVideoIsPlaying = true;
  // Rewarded unless the SDK says the user closed early or the reward timed out.
  mVideoShouldGiveReward = true;
  mSDK.ShowRewardedInterstitial(id);
}

void LumoAdApplovinTurk::OnVideoEvent(const std::string& ev) {
  IVnRewardVideoManager* core = VideoDelegate();
  if (!core) {
    return;
  }
  if (Has(ev, "LOADEDREWARDED")) {
    // Clearing the id admits the next load, but the loaded ad keeps its slot until HIDDENREWARDED.
    core->videoLoaded(Video, std::exchange(mVideoLastLoadingZoneId, ""));
  } else if (Has(ev, "LOADREWARDEDFAILED")) {
    --mVideoUnderHandlingIdsCount;
    core->videoDidLoadFailed(Video, std::exchange(mVideoLastLoadingZoneId, ""), ev);
  } else if (Has(ev, "DISPLAYEDREWARDED")) {
    core->videoDidImpression(Video, mVideoLastPlayingZoneId);
  } else if (Has(ev, "VIDEOBEGAN")) {
    // VIDEOBEGAN and CLICKED do not name a format and reach both handlers; the playing flag keeps
    // an interstitial's click from being reported as a video's.
    if (mVideoIsPlaying) {
      core->videoWillStart(Video, mVideoLastPlayingZoneId, "");
    }
  } else if (Has(ev, "VIDEOSTOPPED")) {
    mVideoIsPlaying = false;
  } else if (Has(ev, "CLICKED")) {
    if (mVideoIsPlaying) {
      core->videoDidClick(Video, mVideoLastPlayingZoneId);
    }
  } else if (Has(ev, "HIDDENREWARDED")) {
    mVideoIsPlaying = false;
    --mVideoUnderHandlingIdsCount;
    // The reward verdict is read at this point, so an approval or refusal counts for this ad when
    // it comes before the hide message.
    core->videoClosedWithReward(Video, std::exchange(mVideoLastPlayingZoneId, ""), mVideoShouldGiveReward);
  } else if (Has(ev, "REWARDAPPROVED")) {
    mVideoShouldGiveReward = true;
  } else if (Has(ev, "USERCLOSEDEARLY") || Has(ev, "REWARDTIMEOUT")) {
    mVideoShouldGiveReward = false;
  }
}

// [Interstitials]

bool LumoAdApplovinTurk::CanExplicitLoadInterstitial(const std::string& id) {
  return !id.empty() && mInterstitialLastLoadingZoneId.empty() &&
         mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void LumoAdApplovinTurk::LoadInterstitial(const std::string& id) {
  mInterstitialLastLoadingZoneId = id;
  ++mInterstitialUnderHandlingIdsCount;
  mSDK.PreloadInterstitial(id);
  if (InterstitialDelegate()) {
    InterstitialDelegate()->InterstitialAdDidRequest(Interstitial, id);
  }
}

bool LumoAdApplovinTurk::CanShowInterstitial(const std::string& id) {
  // The playing id stays set from ShowInterstitial to HIDDENINTER, so a second interstitial is
  // refused while one is up.
  return !id.empty() && mInterstitialLastPlayingZoneId.empty() && mSDK.HasPreloadedInterstitial(id);
}

void LumoAdApplovinTurk::ShowInterstitial(const std::string& id) {
  if (!CanShowInterstitial(id)) {
    if (InterstitialDelegate()) {
      InterstitialDelegate()->InterstitialAdWillShow(Interstitial, id, "not playable");
    }
    return;
  }
  mInterstitialLastPlayingZoneId = id;
  mInterstitialIsPlaying = true;
  mSDK.ShowInterstitial(id);
}

void LumoAdApplovinTurk::OnInterstitialEvent(const std::string& ev) {
  IJxInterstitialAdDelegate* core = InterstitialDelegate();
  if (!core) {
    return;
  }
  if (Has(ev, "LOADEDINTER")) {
    core->InterstitialAdLoaded(Interstitial, std::exchange(mInterstitialLastLoadingZoneId, ""));
  } else if (Has(ev, "LOADINTERFAILED")) {
    // Gives back the slot taken in LoadInterstitial; with a limit of 1, a single failure would
    // otherwise block further loads.
    --mInterstitialUnderHandlingIdsCount;
    core->InterstitialAdFailToLoad(Interstitial, std::exchange(mInterstitialLastLoadingZoneId, ""), ev);
  } else if (Has(ev, "VIDEOBEGAN")) {
    if (mInterstitialIsPlaying) {
      core->InterstitialAdWillShow(Interstitial, mInterstitialLastPlayingZoneId, "");
    }
  } else if (Has(ev, "VIDEOSTOPPED")) {
    mInterstitialIsPlaying = false;
  } else if (Has(ev, "DISPLAYEDINTER")) {
    core->InterstitialAdDidImpression(Interstitial, mInterstitialLastPlayingZoneId);
  } else if (Has(ev, "CLICKED")) {
    if (mInterstitialIsPlaying) {
      core->InterstitialAdDidClick(Interstitial, mInterstitialLastPlayingZoneId);
    }
  } else if (Has(ev, "HIDDENINTER")) {
    mInterstitialIsPlaying = false;
    --mInterstitialUnderHandlingIdsCount;
    core->InterstitialAdDidClose(Interstitial, std::exchange(mInterstitialLastPlayingZoneId, ""));
  }
}

}  // namespace game
