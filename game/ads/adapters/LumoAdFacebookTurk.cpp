/*
 * Keeps a map per format from test-prefixed id to the SDK's ad object, and wires that object's
 * callbacks to the delegate. A load creates the ad, attaches the callbacks, stores it and takes a
 * slot; the callbacks for a failed load or a close go through DropVideo or DropInterstitial, which
 * free both. Loads, checks and shows accept a placement with or without the prefix, use the
 * prefixed form for map lookups and report the bare one. The reward flag is shared by the held
 * videos: PlayVideo resets it and the close callback reads it.
 */
#include "game/ads/adapters/LumoAdFacebookTurk.h"

#include <algorithm>

#include "game/ads/foundation/LumoAdDebug.h"

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::fb_an;
constexpr JxInterstitialAdPlatform Interstitial = JxInterstitialAdPlatform::fb_an;

}  // namespace

LumoAdFacebookTurk::LumoAdFacebookTurk(platform::AudienceNetworkStandIn& sdk, bool developmentBuild)
    : mSDK(sdk), mDevelopmentBuild(developmentBuild), mInterstitialTestPlacementPrefix("IMG_16_9_APP_INSTALL#") {}

std::string LumoAdFacebookTurk::Prefixed(const std::string& id, const std::string& prefix) const {
  // An id that already holds the prefix is left as it is, so applying this twice changes nothing
  // more: in a development build "123" becomes "IMG_16_9_APP_INSTALL#123" and stays so. An empty
  // id stays empty, which lets callers test for it after prefixing.
  if (!mDevelopmentBuild || id.empty() || id.find(prefix) != std::string::npos) {
    return id;
  }
  return prefix + id;
}

std::string LumoAdFacebookTurk::Unprefixed(std::string id, const std::string& prefix) const {
  if (!mDevelopmentBuild) {
    return id;
  }
  // Strips repeated prefixes too. The prefix must not be empty: find would then match at 0 for
  // ever while erase removed nothing.
  for (auto at = id.find(prefix); at != std::string::npos; at = id.find(prefix)) {
    id.erase(at, prefix.size());
  }
  return id;
}

void LumoAdFacebookTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  mVideoMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  mVideoPlacementIds.insert(mVideoPlacementIds.end(), ids.begin(), ids.end());
  // Runs over the whole list, including ids from an earlier call; Prefixed leaves those unchanged.
  for (std::string& id : mVideoPlacementIds) {
    id = Prefixed(id, mVideoTestPlacementPrefix);
  }
  if (mDevelopmentBuild) {
    mSDK.AddTestDevice("see log");
  }
  mSDK.AddTestDevice(TestDeviceHash);
}

void LumoAdFacebookTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                                          const std::vector<std::string>& ids) {
  mAllInterstitialPlacementIds.insert(mAllInterstitialPlacementIds.end(), ids.begin(), ids.end());
  for (std::string& id : mAllInterstitialPlacementIds) {
    id = Prefixed(id, mInterstitialTestPlacementPrefix);
  }
  mInterstitialMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
}

// [Rewarded video]

void LumoAdFacebookTurk::DropVideo(const std::string& prefixedId) {
  // The map entry owns the ad, so erasing it destroys the SDK object. The count goes down whether
  // or not an entry was found, so this must run once per stored ad.
  mVideoAds.erase(prefixedId);
  --mVideoUnderHandlingIdsCount;
}

bool LumoAdFacebookTurk::CanExplicitLoadVideo(const std::string& placement) {
  const std::string id = Prefixed(placement, mVideoTestPlacementPrefix);
  // A placement holds at most one ad. A second load would replace the map entry, destroying the
  // first ad while its slot stayed counted.
  if (id.empty() || mVideoAds.contains(id)) {
    return false;
  }
  return mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount;
}

void LumoAdFacebookTurk::LoadVideo(const std::string& placement) {
  const std::string id = Prefixed(placement, mVideoTestPlacementPrefix);
  const std::string unit = Unprefixed(id, mVideoTestPlacementPrefix);
  // Wraps a report so that the delegate is looked up when the callback fires, not when it is
  // built; with no delegate the report is dropped.
  const auto core = [this](auto report) {
    return [this, report] {
      if (VideoDelegate()) {
        report(*VideoDelegate());
      }
    };
  };
  auto ad = mSDK.CreateRewardedVideo(id);
  ad->SetCallbacks({
      .didLoad = core([unit](IVnRewardVideoManager& c) { c.videoLoaded(Video, unit); }),
      .didFailWithError =
          [this, id, unit](const std::string& error) {
            DropVideo(id);
            if (VideoDelegate()) {
              VideoDelegate()->videoDidLoadFailed(Video, unit, error);
            }
          },
      .willLogImpression = core([unit](IVnRewardVideoManager& c) {
        // The impression callback stands for both reports, with the start sent first.
        c.videoWillStart(Video, unit, "");
        c.videoDidImpression(Video, unit);
      }),
      .didFail =
          [this, id, core, unit] {
            DropVideo(id);
            // This callback brings no error text, so a fixed one is passed on; a failed show is
            // told through videoWillStart, as in PlayVideo.
            core([unit](IVnRewardVideoManager& c) { c.videoWillStart(Video, unit, "unknown"); })();
          },
      .didClick = core([unit](IVnRewardVideoManager& c) { c.videoDidClick(Video, unit); }),
      .willClose = [] {},
      .complete = [this] { mHasReceivedVideoReward = true; },
      .didClose =
          [this, id, unit] {
            DropVideo(id);
            if (VideoDelegate()) {
              VideoDelegate()->videoClosedWithReward(Video, unit, mHasReceivedVideoReward);
            }
          },
      .activityDestroyed =
          [this, id, unit] {
            DropVideo(id);
            if (VideoDelegate()) {
              // Destruction of the activity counts as unrewarded, even if complete had set the
              // flag.
              VideoDelegate()->videoClosedWithReward(Video, unit, false);
            }
          },
  });
  // Moving the pointer into the map leaves the ad at the same address, so the reference outlasts
  // the move. The ad is stored and counted before LoadAd, so the callbacks that follow find the
  // entry and the slot in place.
  platform::AudienceNetworkAd& held = *ad;
  mVideoAds[id] = std::move(ad);
  ++mVideoUnderHandlingIdsCount;
  held.LoadAd();
  if (VideoDelegate()) {
    VideoDelegate()->videoDidRequest(Video, unit);
  }
}

// Not a pure query: on an invalid ad it changes the map and the slot count. A true result means
// the entry exists, which PlayVideo relies on.
bool LumoAdFacebookTurk::CanPlayVideo(const std::string& placement) {
  const std::string id = Prefixed(placement, mVideoTestPlacementPrefix);
  const auto it = mVideoAds.find(id);
  if (id.empty() || it == mVideoAds.end()) {
    return false;
  }
  if (!it->second->IsValid()) {
    // An expired ad never calls back again: let it go, so the placement can load anew.
    LumoAdDebug::LogError(Platform(), "cannot play facebook " + id + ", because it is not valid");
    DropVideo(id);
    return false;
  }
  return true;
}

void LumoAdFacebookTurk::PlayVideo(const std::string& placement) {
  if (!CanPlayVideo(placement)) {
    if (VideoDelegate()) {
      VideoDelegate()->videoWillStart(Video, Unprefixed(placement, mVideoTestPlacementPrefix), "not playable");
    }
    return;
  }
  // Reset per show, so a reward earned by an earlier video does not carry over to this one.
  mHasReceivedVideoReward = false;
  // The at() call throws for an unknown key, so the lookup uses the same prefixed form that
  // CanPlayVideo has just found.
  mVideoAds.at(Prefixed(placement, mVideoTestPlacementPrefix))->Show();
}

// [Interstitials]

void LumoAdFacebookTurk::DropInterstitial(const std::string& prefixedId) {
  mInterstitialAds.erase(prefixedId);
  --mInterstitialUnderHandlingIdsCount;
}

bool LumoAdFacebookTurk::CanExplicitLoadInterstitial(const std::string& placement) {
  const std::string id = Prefixed(placement, mInterstitialTestPlacementPrefix);
  if (id.empty() || mInterstitialAds.contains(id)) {
    return false;
  }
  // Ads count from their load request until they are dropped: with a limit of 1, one held ad
  // blocks other placements until it closes or fails to load.
  return mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void LumoAdFacebookTurk::LoadInterstitial(const std::string& placement) {
  const std::string id = Prefixed(placement, mInterstitialTestPlacementPrefix);
  const std::string unit = Unprefixed(id, mInterstitialTestPlacementPrefix);
  const auto core = [this](auto report) {
    return [this, report] {
      if (InterstitialDelegate()) {
        report(*InterstitialDelegate());
      }
    };
  };
  // Serves both didClose and activityDestroyed, since an interstitial has no reward to tell the
  // two apart.
  const auto close = [this, id, unit] {
    DropInterstitial(id);
    if (InterstitialDelegate()) {
      InterstitialDelegate()->InterstitialAdDidClose(Interstitial, unit);
    }
  };
  auto ad = mSDK.CreateInterstitial(id);
  ad->SetCallbacks({
      .didLoad = core([unit](IJxInterstitialAdDelegate& c) { c.InterstitialAdLoaded(Interstitial, unit); }),
      .didFailWithError =
          [this, id, unit](const std::string& error) {
            DropInterstitial(id);
            if (InterstitialDelegate()) {
              InterstitialDelegate()->InterstitialAdFailToLoad(Interstitial, unit, error);
            }
          },
      .willLogImpression = core([unit](IJxInterstitialAdDelegate& c) {
        c.InterstitialAdWillShow(Interstitial, unit, "");
        c.InterstitialAdDidImpression(Interstitial, unit);
      }),
      .didFail = [] {},
      .didClick = core([unit](IJxInterstitialAdDelegate& c) { c.InterstitialAdDidClick(Interstitial, unit); }),
      .willClose = [] {},
      .complete = [] {},
      .didClose = close,
      .activityDestroyed = close,
  });
  platform::AudienceNetworkAd& held = *ad;
  mInterstitialAds[id] = std::move(ad);
  ++mInterstitialUnderHandlingIdsCount;
  held.LoadAd();
  if (InterstitialDelegate()) {
    InterstitialDelegate()->InterstitialAdDidRequest(Interstitial, unit);
  }
}

bool LumoAdFacebookTurk::CanShowInterstitial(const std::string& placement) {
  const std::string id = Prefixed(placement, mInterstitialTestPlacementPrefix);
  return !id.empty() && mInterstitialAds.contains(id);
}

void LumoAdFacebookTurk::ShowInterstitial(const std::string& placement) {
  if (!CanShowInterstitial(placement)) {
    if (InterstitialDelegate()) {
      // The placement may come in either form, so the prefix is stripped before the id reaches the
      // delegate.
      InterstitialDelegate()->InterstitialAdWillShow(Interstitial, Unprefixed(placement, mInterstitialTestPlacementPrefix),
                                                     "not playable");
    }
    return;
  }
  mInterstitialAds.at(Prefixed(placement, mInterstitialTestPlacementPrefix))->Show();
}

}  // namespace game
