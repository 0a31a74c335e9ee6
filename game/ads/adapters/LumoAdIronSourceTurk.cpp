/*
 * Passes ironSource events to the two delegates and gates interstitial loads with a list of
 * loading ids and a slot counter. Each init call starts its own ad format once and then calls
 * SetUp, which on its first run gives consent and subscribes to both formats' events. A video's
 * path here starts with availabilityChanged; an interstitial goes from LoadInterstitial to ready,
 * then to a show and a close. Reports from event handlers go through PostVideo and
 * PostInterstitial, while those for a request or a refused show are made directly.
 */
#include "game/ads/adapters/LumoAdIronSourceTurk.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::ironsource;
constexpr JxInterstitialAdPlatform Interstitial = JxInterstitialAdPlatform::ironsource;
using AdUnit = platform::IronSourceStandIn::AdUnit;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps empty and repeated ids out when an event names an instance; the init methods append
// without this check.
void AddIfAbsent(std::vector<std::string>& ids, const std::string& id) {
  if (!id.empty() && !Contains(ids, id)) {
    ids.push_back(id);
  }
}

// Erases every equal entry and does nothing when there is none, so ready and loadFailed may call
// it for an id that is not in the list.
void Remove(std::vector<std::string>& ids, const std::string& id) { std::erase(ids, id); }

}  // namespace

LumoAdIronSourceTurk::LumoAdIronSourceTurk(platform::IronSourceStandIn& sdk) : mSDK(sdk) {}

LumoAdIronSourceTurk::~LumoAdIronSourceTurk() {
  // The handlers capture this; replacing them with empty sets keeps the SDK from calling into a
  // destroyed adapter.
  if (mIsSDKSetUp) {
    mSDK.DemandOnlyVideoEvents() = {};
    mSDK.DemandOnlyInterstitialEvents() = {};
  }
}

void LumoAdIronSourceTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  mAllVideoInstanceIds.insert(mAllVideoInstanceIds.end(), ids.begin(), ids.end());
  // Each format has its own flag, so the second can still start after the first. An empty app id
  // leaves the flag false, and a later call with an id can then do the init.
  if (!mIsVideoInit && !settings.app_id.empty()) {
    mSDK.InitISDemandOnly(settings.app_id, AdUnit::RewardedVideo);
    mIsVideoInit = true;
  }
  SetUp();
}

void LumoAdIronSourceTurk::InitInterstitial(const LumoInterstitialSinglePlatformSDKConfigModel& settings,
                                            const std::vector<std::string>& ids) {
  mAllInterstitialInstanceIds.insert(mAllInterstitialInstanceIds.end(), ids.begin(), ids.end());
  if (!mIsInterstitialInit && !settings.app_id.empty()) {
    mSDK.InitISDemandOnly(settings.app_id, AdUnit::Interstitial);
    // Taken from the first settings that have an app id; until then the limit stays at 1, and a
    // setting below 1 becomes 1.
    mInterstitialMaxConcurrentCount = std::max(settings.max_concurrent_placement_number, 1);
    mIsInterstitialInit = true;
  }
  SetUp();
}

void LumoAdIronSourceTurk::SetUp() {
  // Whichever format comes first subscribes both, so the second call must not add another pause
  // handler.
  if (mIsSDKSetUp) {
    return;
  }
  mIsSDKSetUp = true;
  mSDK.SetConsent(true);
  // Never removed: the engine's event may be gone before this adapter when the process ends.
  engine::Application::OnApplicationPause().Add([this, alive = Lifetime()](bool paused) {
    // mSDK is a member, so the adapter must be known to exist before it is read; afterwards the
    // handler stays registered and does nothing.
    if (alive.lock()) {
      mSDK.OnApplicationPause(paused);
    }
  });
  mSDK.ValidateIntegration();
  SubscribeVideo();
  SubscribeInterstitial();
}

// [Rewarded video]

void LumoAdIronSourceTurk::SubscribeVideo() {
  mSDK.DemandOnlyVideoEvents() = {
      .availabilityChanged =
          [this](const std::string& id, bool available) {
            // Only the arrival of a video is reported; a loss of availability shows up in
            // CanPlayVideo, which asks the SDK at the time of the call.
            if (!available || id.empty()) {
              return;
            }
            AddIfAbsent(mAllVideoInstanceIds, id);
            // The closure copies id, because it runs later, when the handler's reference may no
            // longer be valid.
            PostVideo([id](IVnRewardVideoManager& core) { core.videoLoaded(Video, id); });
          },
      .opened =
          [this](const std::string& id) {
            PostVideo([id](IVnRewardVideoManager& core) {
              // One SDK event stands for both reports here, whereas interstitials get theirs from
              // opened and showSucceeded.
              core.videoWillStart(Video, id, "");
              core.videoDidImpression(Video, id);
            });
          },
      // A closed ironSource video always counts as rewarded.
      .closed =
          [this](const std::string& id) {
            PostVideo([id](IVnRewardVideoManager& core) { core.videoClosedWithReward(Video, id, true); });
          },
      .rewarded = [](const std::string&, const std::string&) {},
      .clicked =
          [this](const std::string& id, const std::string&) {
            PostVideo([id](IVnRewardVideoManager& core) { core.videoDidClick(Video, id); });
          },
      .showFailed =
          [this](const std::string& id, const std::string& error) {
            PostVideo([id, error](IVnRewardVideoManager& core) { core.videoWillStart(Video, id, error); });
          },
  };
}

bool LumoAdIronSourceTurk::CanPlayVideo(const std::string& id) { return mSDK.IsISDemandOnlyRewardedVideoAvailable(id); }

void LumoAdIronSourceTurk::PlayVideo(const std::string& id) {
  // CanPlayVideo hands an empty id to the SDK untested, so emptiness is checked first.
  if (id.empty() || !CanPlayVideo(id)) {
    if (VideoDelegate()) {
      VideoDelegate()->videoWillStart(Video, id, "not playable");
    }
    return;
  }
  mSDK.ShowISDemandOnlyRewardedVideo(id);
}

// [Interstitials]

void LumoAdIronSourceTurk::SubscribeInterstitial() {
  mSDK.DemandOnlyInterstitialEvents() = {
      .ready =
          [this](const std::string& id) {
            AddIfAbsent(mAllInterstitialInstanceIds, id);
            // Loading is over, so the id leaves the list, but the slot stays taken until the ad
            // closes or fails to show.
            Remove(mInterstitialLoadingId, id);
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdLoaded(Interstitial, id); });
          },
      .opened =
          [this](const std::string& id) {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdWillShow(Interstitial, id, ""); });
          },
      .showSucceeded =
          [this](const std::string& id) {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdDidImpression(Interstitial, id); });
          },
      .closed =
          [this](const std::string& id) {
            // The handlers closed, loadFailed and showFailed return the slot taken in
            // LoadInterstitial. With a limit of 1, a load makes the count 1, ready leaves it
            // there, and the next load is refused until closed makes it 0.
            --mInterstitialUnderHandlingIdsCount;
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdDidClose(Interstitial, id); });
          },
      .clicked =
          [this](const std::string& id) {
            PostInterstitial([id](IJxInterstitialAdDelegate& core) { core.InterstitialAdDidClick(Interstitial, id); });
          },
      .loadFailed =
          [this](const std::string& id, const std::string& error) {
            --mInterstitialUnderHandlingIdsCount;
            Remove(mInterstitialLoadingId, id);
            PostInterstitial(
                [id, error](IJxInterstitialAdDelegate& core) { core.InterstitialAdFailToLoad(Interstitial, id, error); });
          },
      .showFailed =
          [this](const std::string& id, const std::string& error) {
            --mInterstitialUnderHandlingIdsCount;
            PostInterstitial(
                [id, error](IJxInterstitialAdDelegate& core) { core.InterstitialAdWillShow(Interstitial, id, error); });
          },
  };
}

bool LumoAdIronSourceTurk::CanExplicitLoadInterstitial(const std::string& id) {
  // Refuses an instance that is ready or still loading, so that one id does not take two slots.
  if (id.empty() || mSDK.IsISDemandOnlyInterstitialReady(id) || Contains(mInterstitialLoadingId, id)) {
    return false;
  }
  return mInterstitialUnderHandlingIdsCount < mInterstitialMaxConcurrentCount;
}

void LumoAdIronSourceTurk::LoadInterstitial(const std::string& id) {
  // Recorded before the SDK call, so that a ready or loadFailed event finds the id to remove and
  // the slot to return.
  mInterstitialLoadingId.push_back(id);
  ++mInterstitialUnderHandlingIdsCount;
  mSDK.LoadISDemandOnlyInterstitial(id);
  if (InterstitialDelegate()) {
    InterstitialDelegate()->InterstitialAdDidRequest(Interstitial, id);
  }
}

bool LumoAdIronSourceTurk::CanShowInterstitial(const std::string& id) {
  return !id.empty() && mSDK.IsISDemandOnlyInterstitialReady(id);
}

void LumoAdIronSourceTurk::ShowInterstitial(const std::string& id) {
  if (!CanShowInterstitial(id)) {
    if (InterstitialDelegate()) {
      InterstitialDelegate()->InterstitialAdWillShow(Interstitial, id, "not playable");
    }
    return;
  }
  mSDK.ShowISDemandOnlyInterstitial(id);
}

}  // namespace game
