/*
 * Drives AdMob's rewarded video and interstitials for the ad cores, turning SDK events into
 * delegate calls. Init comes first; a Can call then tells whether a load or show may follow. A
 * load takes a slot by recording its id and raising a counter, and a failure, a close or a video
 * that never opens gives it back. Event handlers change the slots at once and post the report to
 * the core.
 */
#include "game/ads/adapters/LumoAdAdmobTurk.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Time.h"
#include "engine/crypto/Md5.h"
#include "game/ads/foundation/LumoAdDebug.h"

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::admob;
constexpr JxInterstitialAdPlatform Interstitial = JxInterstitialAdPlatform::admob;

}  // namespace

LumoAdAdmobTurk::LumoAdAdmobTurk(platform::AdmobStandIn& sdk, bool developmentBuild, std::string androidId)
    : mSDK(sdk), mDevelopmentBuild(developmentBuild), mAndroidId(std::move(androidId)) {}

LumoAdAdmobTurk::~LumoAdAdmobTurk() {
  if (mRewardVideoSingleton) {
    // The rewarded object belongs to the SDK and its handlers capture this, so they are swapped
    // for empty ones before the adapter goes.
    mRewardVideoSingleton->Subscribe({});
  }
}

std::string LumoAdAdmobTurk::TestDeviceId(const std::string& androidId) {
  if (androidId.empty()) {
    return "";
  }
  std::string digest = engine::Md5::Hex(androidId);
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF.
  std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::toupper(c); });
  return digest;
}

void LumoAdAdmobTurk::InitSDK(const std::string& appId) {
  // Video and interstitials share one initialization, and the first non-empty app id wins. An
  // empty id leaves the flag unset, so a later call can still initialize.
  if (mIsSDKInitlized) {
    return;
  }
  if (appId.empty()) {
    LumoAdDebug::LogError(Platform(), "app id is empty");
    return;
  }
  mIsSDKInitlized = true;
  mSDK.Initialize(appId);
}

platform::AdmobAdRequest LumoAdAdmobTurk::Request() const {
  return {mDevelopmentBuild ? TestDeviceId(mAndroidId) : ""};
}

void LumoAdAdmobTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  mVideoUnitIds.insert(mVideoUnitIds.end(), ids.begin(), ids.end());
  mVideoMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  InitSDK(settings.app_id);
  // The pointer doubles as the mark that the handlers are set, so a repeated InitVideo does not
  // subscribe again.
  if (!mRewardVideoSingleton) {
    mRewardVideoSingleton = &mSDK.RewardedVideo();
    SubscribeVideo();
  }
}

void LumoAdAdmobTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                                       const std::vector<std::string>& ids) {
  mAllInterstitialAdUnitIds.insert(mAllInterstitialAdUnitIds.end(), ids.begin(), ids.end());
  mInterstitialMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  InitSDK(settings.app_id);
}

// [Rewarded video]

void LumoAdAdmobTurk::SubscribeVideo() {
  // Every event is the current unit's, as it stands at the event.
  mRewardVideoSingleton->Subscribe({
      .loaded =
          [this] {
            // The unit is copied at the event, because the id may be cleared or replaced before
            // the posted call runs.
            PostVideo([unit = mLastRewardVideoAdUnitId](IVnRewardVideoManager& core) { core.videoLoaded(Video, unit); });
          },
      .failedToLoad =
          [this](const std::string& message) {
            const std::string unit = std::exchange(mLastRewardVideoAdUnitId, "");
            --mVideoUnderHandlingIdsCount;
            PostVideo([unit, message](IVnRewardVideoManager& core) { core.videoDidLoadFailed(Video, unit, message); });
          },
      .opening =
          [this] {
            PostVideo([this, unit = mLastRewardVideoAdUnitId](IVnRewardVideoManager& core) {
              // Done in the posted call because the watch belongs to the main thread.
              StopWatchingVideoOpen();
              core.videoWillStart(Video, unit, "");
            });
          },
      .started =
          [this] {
            PostVideo(
                [unit = mLastRewardVideoAdUnitId](IVnRewardVideoManager& core) { core.videoDidImpression(Video, unit); });
          },
      .rewarded = [this] { mHasReceivedVideoReward = true; },
      .closed =
          [this] {
            const std::string unit = std::exchange(mLastRewardVideoAdUnitId, "");
            --mVideoUnderHandlingIdsCount;
            PostVideo([this, unit](IVnRewardVideoManager& core) {
              // The flag is read when the posted call runs, so a reward event that comes after the
              // close but before this call still counts.
              core.videoClosedWithReward(Video, unit, mHasReceivedVideoReward);
            });
          },
      .completed = [] {},
      .leavingApplication =
          [this] {
            PostVideo([unit = mLastRewardVideoAdUnitId](IVnRewardVideoManager& core) { core.videoDidClick(Video, unit); });
          },
  });
}

bool LumoAdAdmobTurk::CanExplicitLoadVideo(const std::string& id) {
  // The id stays set while a video is loading, loaded or showing, so even a limit of 3 lets just
  // one be held at a time.
  return mLastRewardVideoAdUnitId.empty() && mVideoUnderHandlingIdsCount < mVideoMaxConcurrentCount && !id.empty();
}

void LumoAdAdmobTurk::LoadVideo(const std::string& id) {
  const platform::AdmobAdRequest request = Request();
  // Set before LoadAd, since the events read the id and may arrive on another thread before the
  // call returns. InitVideo must have set the handlers by then.
  mLastRewardVideoAdUnitId = id;
  ++mVideoUnderHandlingIdsCount;
  mSDK.RewardedVideo().LoadAd(request, id);
  if (VideoDelegate()) {
    VideoDelegate()->videoDidRequest(Video, id);
  }
}

// The id is ignored: there is one rewarded object, and it answers for whichever unit it holds.
bool LumoAdAdmobTurk::CanPlayVideo(const std::string&) { return mSDK.RewardedVideo().IsLoaded(); }

void LumoAdAdmobTurk::PlayVideo(const std::string& id) {
  if (!CanPlayVideo(id)) {
    if (VideoDelegate()) {
      VideoDelegate()->videoWillStart(Video, id, "not playable");
    }
    return;
  }
  mHasReceivedVideoReward = false;
  mOpeningVideo = mLastRewardVideoAdUnitId;
  // Armed before Show, so that an opening event finds the watch it has to stop.
  WatchVideoOpen();
  mSDK.RewardedVideo().Show();
}

void LumoAdAdmobTurk::WatchVideoOpen() {
  mOpenDeadline = engine::Time::unscaledTime() + VideoOpenTimeoutSeconds;
  mWatchingOpen = true;
  // One hook serves every show; later calls only move the deadline. A show started at 100 s is
  // given up on the first frame at 110 s or later.
  if (mOpenWatch != 0) {
    return;
  }
  // Never removed: the engine's hooks may be gone before this adapter when the process ends.
  mOpenWatch = engine::Application::AddFrameHook(engine::FrameStage::Input, [this, alive = Lifetime()] {
    // alive is tested first, so no member is read once the adapter is gone.
    if (!alive.lock() || !mWatchingOpen || engine::Time::unscaledTime() < mOpenDeadline) {
      return;
    }
    StopWatchingVideoOpen();
    // A copy, as the core may start another show from the callback and change mOpeningVideo.
    const std::string unit = mOpeningVideo;
    // If a failure or close has already cleared the id, the slot was given back then and is not
    // counted down again.
    if (mLastRewardVideoAdUnitId == unit) {
      mLastRewardVideoAdUnitId.clear();
      --mVideoUnderHandlingIdsCount;
    }
    LumoAdDebug::LogError(Platform(), "show of " + unit + " did not open");
    if (VideoDelegate()) {
      VideoDelegate()->videoWillStart(Video, unit, "show did not open");
    }
  });
}

void LumoAdAdmobTurk::StopWatchingVideoOpen() { mWatchingOpen = false; }

// [Interstitials]

bool LumoAdAdmobTurk::CanExplicitLoadInterstitial(const std::string& id) {
  // An id in the map is loading, loaded or showing, and cannot be loaded again until it ends.
  if (id.empty() || mInterstitialAds.contains(id)) {
    return false;
  }
  return mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void LumoAdAdmobTurk::EndInterstitial(const std::string& id) {
  // The SDK runs each event from a copy, so the object may go inside its own event.
  mInterstitialAds.erase(id);
  --mInterstitialUnderHandlingIdsCount;
}

// Call only after CanExplicitLoadInterstitial agrees: loading an id that is still held would
// replace its object and count it twice.
void LumoAdAdmobTurk::LoadInterstitial(const std::string& id) {
  auto ad = mSDK.CreateInterstitial(id);
  ad->Subscribe({
      .loaded =
          [this, id] {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdLoaded(Interstitial, id); });
          },
      .failedToLoad =
          [this, id](const std::string& message) {
            EndInterstitial(id);
            PostInterstitial(
                [id, message](IJxInterstitialAdDelegate& core) { core.InterstitialAdFailToLoad(Interstitial, id, message); });
          },
      .opening =
          [this, id] {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) {
              core.InterstitialAdWillShow(Interstitial, id, "");
              core.InterstitialAdDidImpression(Interstitial, id);
            });
          },
      .closed =
          [this, id] {
            EndInterstitial(id);
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdDidClose(Interstitial, id); });
          },
      .leavingApplication =
          [this, id] {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdDidClick(Interstitial, id); });
          },
  });
  // A reference is kept because ad is moved into the map. Entry and count must exist before
  // LoadAd, as a failure event takes both away.
  platform::AdmobInterstitial& held = *ad;
  mInterstitialAds[id] = std::move(ad);
  ++mInterstitialUnderHandlingIdsCount;
  held.LoadAd(Request());
  if (InterstitialDelegate()) {
    InterstitialDelegate()->InterstitialAdDidRequest(Interstitial, id);
  }
}

bool LumoAdAdmobTurk::CanShowInterstitial(const std::string& id) {
  if (id.empty()) {
    return false;
  }
  const auto it = mInterstitialAds.find(id);
  return it != mInterstitialAds.end() && it->second->IsLoaded();
}

void LumoAdAdmobTurk::ShowInterstitial(const std::string& id) {
  // A refusal is reported as the show's outcome, through the same call that announces an opening,
  // with the error filled in.
  if (!CanShowInterstitial(id)) {
    if (InterstitialDelegate()) {
      InterstitialDelegate()->InterstitialAdWillShow(Interstitial, id, "not playable");
    }
    return;
  }
  mInterstitialAds.at(id)->Show();
}

}  // namespace game
