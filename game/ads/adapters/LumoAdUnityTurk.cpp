/*
 * Starts Unity Ads once and turns its content states and show results into reports to the video
 * core. InitVideo gathers the placement ids and subscribes; after that, ready and no-fill states
 * for those ids are posted to the main thread. PlayVideo answers refusals directly, while the
 * outcome of a show arrives through callbacks.
 */
#include "game/ads/adapters/LumoAdUnityTurk.h"

#include <algorithm>

namespace game {
namespace {

constexpr LumoVideoAdType Video = LumoVideoAdType::unity;
using State = platform::UnityAdsStandIn::PlacementContentState;
using Result = platform::UnityPlacementContent::ShowResult;

}  // namespace

// The handlers hold a bare this, so they are taken out before the object goes. A set game id marks
// that InitVideo got past its early return.
LumoAdUnityTurk::~LumoAdUnityTurk() {
  if (!mGameId.empty()) {
    mSDK.OnPlacementContentReady(nullptr);
    mSDK.OnPlacementContentStateChange(nullptr);
  }
}

bool LumoAdUnityTurk::IsConfigured(const std::string& id) const {
  return std::find(mAllVideoPlacementIds.begin(), mAllVideoPlacementIds.end(), id) != mAllVideoPlacementIds.end();
}

void LumoAdUnityTurk::InitVideo(const LumoVideoInitializationSDK& settings, const std::vector<std::string>& ids) {
  mAllVideoPlacementIds.insert(mAllVideoPlacementIds.end(), ids.begin(), ids.end());
  // A later configuration still adds its ids above, but the first non-empty app id stays in force
  // and the SDK is not started again.
  if (settings.app_id.empty() || !mGameId.empty()) {
    return;
  }
  mGameId = settings.app_id;
  if (!mSDK.IsSupported()) {
    return;
  }
  mSDK.SetMetaData("gdpr", "consent", "true");
  mSDK.Initialize(mGameId, false);
  mSDK.OnPlacementContentReady([this](const std::string& id, State state) {
    // States arrive for placements the configuration may not name, and those are dropped here.
    if (state == State::Ready && !id.empty() && IsConfigured(id)) {
      PostVideo([id](IVnRewardVideoManager& core) { core.videoLoaded(Video, id); });
    }
  });
  mSDK.OnPlacementContentStateChange([this](const std::string& id, State newState, State) {
    if (newState == State::NoFill && IsConfigured(id)) {
      PostVideo([id](IVnRewardVideoManager& core) { core.videoDidLoadFailed(Video, id, "NoFill"); });
    }
  });
}

bool LumoAdUnityTurk::CanPlayVideo(const std::string& id) { return mSDK.IsReady(id); }

void LumoAdUnityTurk::PlayVideo(const std::string& id) {
  IVnRewardVideoManager* core = VideoDelegate();
  if (!CanPlayVideo(id)) {
    if (core) {
      core->videoWillStart(Video, id, "not playable");
    }
    return;
  }
  const auto content = mSDK.GetPlacementContent(id);
  // Being ready is not enough: the content must also be of the kind that can show an ad, and it is
  // checked before the call to Show.
  if (!content || !content->IsShowAdPlacementContent()) {
    if (core) {
      core->videoWillStart(Video, id, "no show-ad content for placement " + id);
    }
    return;
  }
  // The ad may still be on screen when this adapter is gone.
  content->Show(
      [this, alive = Lifetime(), id] {
        // The lifetime is tested before this is touched, because PostVideo is itself a member
        // call.
        if (!alive.lock()) {
          return;
        }
        // Both reports travel in one post, so nothing can come between the start and the
        // impression.
        PostVideo([id](IVnRewardVideoManager& c) {
          c.videoWillStart(Video, id, "");
          c.videoDidImpression(Video, id);
        });
      },
      [this, alive = Lifetime(), id](Result result) {
        if (!alive.lock()) {
          return;
        }
        // A failed show is reported as a start with an error, not as a close. Skipped and Finished
        // both close the ad and differ in the reward flag.
        switch (result) {
          case Result::Failed:
            return PostVideo([id](IVnRewardVideoManager& c) { c.videoWillStart(Video, id, "show fail"); });
          case Result::Skipped:
            return PostVideo([id](IVnRewardVideoManager& c) { c.videoClosedWithReward(Video, id, false); });
          case Result::Finished:
            return PostVideo([id](IVnRewardVideoManager& c) { c.videoClosedWithReward(Video, id, true); });
        }
      });
}

}  // namespace game
