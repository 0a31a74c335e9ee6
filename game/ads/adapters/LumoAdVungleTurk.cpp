/*
 * Runs rewarded video and interstitials over one SDK with a single set of functions that take the
 * format's state as an argument. Loads go out through Load, or wait in a queue until the SDK
 * reports that it is initialised. SDK events are posted to the main thread and offered to both
 * formats, and each ignores ids it was not configured with. A count of held slots limits the
 * loads: Load raises it, and a failed load or EndPlay lowers it.
 */
#include "game/ads/adapters/LumoAdVungleTurk.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::vungle;
constexpr JxInterstitialAdPlatform Interstitial = JxInterstitialAdPlatform::vungle;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool LumoAdVungleTurk::Format::Configured(const std::string& id) const { return Contains(mAllPlacementIds, id); }

LumoAdVungleTurk::LumoAdVungleTurk(platform::VungleStandIn& sdk) : mSDK(sdk) {
  // Wraps a report so that the delegate is looked up when the report is made, not now. In the
  // constructor it is still null, and a report made while it is null is dropped.
  const auto video = [this](auto report) {
    return [this, report](const auto&... args) {
      if (VideoDelegate()) {
        report(*VideoDelegate(), args...);
      }
    };
  };
  mVideo.requested = video([](IVnRewardVideoManager& c, const std::string& id) { c.videoDidRequest(Video, id); });
  mVideo.loaded = video([](IVnRewardVideoManager& c, const std::string& id) { c.videoLoaded(Video, id); });
  mVideo.impression = video([](IVnRewardVideoManager& c, const std::string& id) { c.videoDidImpression(Video, id); });
  mVideo.click = video([](IVnRewardVideoManager& c, const std::string& id) { c.videoDidClick(Video, id); });
  mVideo.loadFailed = video([](IVnRewardVideoManager& c, const std::string& id, const std::string& e) {
    c.videoDidLoadFailed(Video, id, e);
  });
  mVideo.willStart = video(
      [](IVnRewardVideoManager& c, const std::string& id, const std::string& e) { c.videoWillStart(Video, id, e); });
  mVideo.closed =
      video([](IVnRewardVideoManager& c, const std::string& id, bool reward) { c.videoClosedWithReward(Video, id, reward); });

  // The same wrapper for the interstitial delegate, which is set separately and may be missing
  // while the video one is there.
  const auto interstitial = [this](auto report) {
    return [this, report](const auto&... args) {
      if (InterstitialDelegate()) {
        report(*InterstitialDelegate(), args...);
      }
    };
  };
  using Core = IJxInterstitialAdDelegate;
  mInterstitial.requested =
      interstitial([](Core& c, const std::string& id) { c.InterstitialAdDidRequest(Interstitial, id); });
  mInterstitial.loaded = interstitial([](Core& c, const std::string& id) { c.InterstitialAdLoaded(Interstitial, id); });
  mInterstitial.impression =
      interstitial([](Core& c, const std::string& id) { c.InterstitialAdDidImpression(Interstitial, id); });
  mInterstitial.click = interstitial([](Core& c, const std::string& id) { c.InterstitialAdDidClick(Interstitial, id); });
  mInterstitial.loadFailed = interstitial(
      [](Core& c, const std::string& id, const std::string& e) { c.InterstitialAdFailToLoad(Interstitial, id, e); });
  mInterstitial.willStart = interstitial(
      [](Core& c, const std::string& id, const std::string& e) { c.InterstitialAdWillShow(Interstitial, id, e); });
  // The interstitial core has no notion of a reward, so the flag is dropped here.
  mInterstitial.closed =
      interstitial([](Core& c, const std::string& id, bool) { c.InterstitialAdDidClose(Interstitial, id); });
}

// The handlers capture this, so they are replaced by empty ones. Without a start there was no
// subscription to undo.
LumoAdVungleTurk::~LumoAdVungleTurk() {
  if (mSDKStarted) {
    mSDK.Subscribe({});
  }
}

// [Initialisation]

void LumoAdVungleTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  Init(mVideo, settings, ids);
}

void LumoAdVungleTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                                        const std::vector<std::string>& ids) {
  Init(mInterstitial, settings, ids);
}

void LumoAdVungleTurk::Init(Format& format, const LumoVideoInitializationSDK& settings,
                            const std::vector<std::string>& ids) {
  format.mAllPlacementIds.insert(format.mAllPlacementIds.end(), ids.begin(), ids.end());
  format.mIsSetUp = true;
  // The limit is at least 1: a configured 0 or -2 becomes 1, as CanLoad would otherwise refuse
  // every load.
  format.mMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
  // Both formats share one app id. Until the SDK starts, the latest non-empty one wins, and an
  // empty one does not erase it.
  if (!settings.app_id.empty()) {
    mSDKAppId = settings.app_id;
  }
  TryInitSDK();
}

void LumoAdVungleTurk::TryInitSDK() {
  // Once started, the SDK is not started again while its initialisation is on its way.
  if (mIsSDKInitialized || !mVideo.mIsSetUp || !mInterstitial.mIsSetUp || mSDKAppId.empty() || mSDKStarted) {
    return;
  }
  // Set before the calls below, so a further Init that arrives before the initialised event
  // returns early.
  mSDKStarted = true;
  // Turns one SDK event into a single main-thread post that runs the logic for video and then for
  // interstitials. The arguments are captured by value, since the SDK's references need not last
  // until the post runs.
  const auto both = [this](auto logic) {
    return [this, logic](const auto&... args) {
      PostToMainThread([this, logic, args...] {
        logic(mVideo, args...);
        logic(mInterstitial, args...);
      });
    };
  };
  // The initialised event does not go through both: the flag has to be set once, before either
  // queue is worked off, because CanPlay and Load depend on it.
  mSDK.Subscribe({
      .initialized = [this] {
        PostToMainThread([this] {
          mIsSDKInitialized = true;
          OnInitialized(mVideo);
          OnInitialized(mInterstitial);
        });
      },
      .playabilityUpdate = both([this](Format& f, const std::string& id, bool playable) { OnPlayable(f, id, playable); }),
      .adStarted = both([this](Format& f, const std::string& id) { OnStarted(f, id); }),
      .adFinished = both([this](Format& f, const std::string& id, bool completed, bool clicked) {
        OnFinished(f, id, completed, clicked);
      }),
  });
  mSDK.UpdateConsentStatus(true, "1.0");
  mSDK.Init(mSDKAppId);
  // Never removed: the engine's event may be gone before this adapter when the process ends.
  engine::Application::OnApplicationPause().Add([this, alive = Lifetime()](bool paused) {
    if (!alive.lock()) {
      return;
    }
    if (paused) {
      mSDK.OnPause();
    } else {
      mSDK.OnResume();
    }
  });
}

void LumoAdVungleTurk::OnInitialized(Format& format) {
  // The queue is emptied before the loop and a local copy is walked, so a report that calls back
  // into the adapter cannot disturb the iteration.
  const std::vector<std::string> queued = std::exchange(format.mAdNeedLoadBeforeInit, {});
  for (const std::string& id : queued) {
    // The SDK may already hold an ad for a queued id. It is then reported as loaded with no
    // request, since CanLoad refuses an id whose ad is available.
    if (CanPlay(format, id)) {
      format.loaded(id);
    } else if (CanLoad(format, id)) {
      Load(format, id);
    }
  }
}

// [Loads and plays]

bool LumoAdVungleTurk::CanLoad(const Format& format, const std::string& id) const {
  if (id.empty()) {
    return false;
  }
  // Before initialisation the queue itself is held to the limit: with a limit of 2 and two ids
  // waiting, a third is refused. Afterwards an ad that is already available needs no load.
  if (mIsSDKInitialized) {
    if (mSDK.IsAdvertAvailable(id)) {
      return false;
    }
  } else if (Contains(format.mAdNeedLoadBeforeInit, id) ||
             static_cast<int>(format.mAdNeedLoadBeforeInit.size()) >= format.mMaxConcurrentCount) {
    return false;
  }
  // Slots count loading and loaded ads together. With a limit of 3, two loads on their way and one
  // ad waiting to be played leave no room for a fourth.
  return !format.mLoadingIds.contains(id) && format.mUnderHandlingIdsCount < format.mMaxConcurrentCount &&
         !mAdCloseExceptionHappened;
}

// A load asked before initialisation is only queued. It takes no slot and reports no request until
// OnInitialized sends it through here again.
void LumoAdVungleTurk::Load(Format& format, const std::string& id) {
  if (!mIsSDKInitialized) {
    if (!Contains(format.mAdNeedLoadBeforeInit, id)) {
      format.mAdNeedLoadBeforeInit.push_back(id);
    }
    return;
  }
  format.mLoadingIds.insert(id);
  mSDK.LoadAd(id);
  ++format.mUnderHandlingIdsCount;
  format.requested(id);
}

bool LumoAdVungleTurk::CanPlay(const Format&, const std::string& id) const {
  return !id.empty() && !mAdCloseExceptionHappened && mIsSDKInitialized && mSDK.IsAdvertAvailable(id);
}

void LumoAdVungleTurk::Play(Format& format, const std::string& id) {
  if (!CanPlay(format, id)) {
    format.willStart(id, "not playable");
    return;
  }
  // Cleared before the SDK is told to play, so that a true value seen by CloseCheck comes from a
  // finish event and not from the previous play.
  format.mAdCloseNormally = false;
  mSDK.PlayAd(id);
}

// [SDK events, on the main thread]

void LumoAdVungleTurk::OnPlayable(Format& format, const std::string& id, bool playable) {
  if (!format.Configured(id)) {
    return;
  }
  // The erase also tells whether this format had asked for the ad, which decides below whether a
  // slot is already counted.
  const bool wasLoading = format.mLoadingIds.erase(id) > 0;
  if (playable) {
    // An ad the SDK cached by itself counts once, however often it is reported playable.
    if (!wasLoading && !format.mAvailableIds.contains(id)) {
      ++format.mUnderHandlingIdsCount;
    }
    format.mAvailableIds.insert(id);
    format.loaded(id);
  } else if (wasLoading) {
    --format.mUnderHandlingIdsCount;
    format.loadFailed(id, "load fail");
  }
}

void LumoAdVungleTurk::OnStarted(Format& format, const std::string& id) {
  if (!format.Configured(id)) {
    return;
  }
  // Opens the play, so that either the finish event or the close check can end it.
  format.mCloseReported = false;
  format.willStart(id, "");
  format.impression(id);
  LumoAdsMainThreadDispatcher::Instance().StartRoutine(CloseCheck(&format, id));
}

// Ends a play for both the finish event and the close check: it marks the close as reported and
// frees the ad's slot for the next load.
void LumoAdVungleTurk::EndPlay(Format& format, const std::string& id) {
  format.mCloseReported = true;
  format.mAvailableIds.erase(id);
  --format.mUnderHandlingIdsCount;
}

void LumoAdVungleTurk::OnFinished(Format& format, const std::string& id, bool completedView, bool clicked) {
  if (!format.Configured(id)) {
    return;
  }
  // Set even for a finish that is then ignored.
  format.mAdCloseNormally = true;
  // A finish that comes after the close check ended the play would close it a second time.
  if (format.mCloseReported && !format.mAvailableIds.contains(id)) {
    return;
  }
  EndPlay(format, id);
  format.closed(id, completedView);
  if (clicked) {
    format.click(id);
  }
}

// The id is taken by value because the coroutine goes on after its caller has returned and must
// keep its own copy.
engine::Routine LumoAdVungleTurk::CloseCheck(Format* format, std::string id) {
  // Game time stands still while the app is behind the ad, so this runs once the ad is gone.
  co_await engine::Seconds{CloseCheckSeconds};
  if (format->mAdCloseNormally || format->mCloseReported) {
    co_return;
  }
  // One flag for both formats: CanLoad and CanPlay test it and nothing clears it, so a missing
  // finish on a video stops interstitials too.
  mAdCloseExceptionHappened = true;
  EndPlay(*format, id);
  format->closed(id, false);
}

}  // namespace game
