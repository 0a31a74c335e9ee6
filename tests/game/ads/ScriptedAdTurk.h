#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Time.h"
#include "game/ads/adapters/LumoAdTurk.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

namespace game::testing {

// A network of the tests' own, for rewarded video: each load fills or not after a latency of
// unscaled seconds, or never answers; a play completes, is skipped, fails or never closes. Its
// answers come from a network thread of its own, through the main-thread dispatcher, when the
// test delivers the due ones (DeliverDue, before each frame), as a real SDK's callbacks would.
class ScriptedAdTurk : public LumoAdTurk {
 public:
  enum class Load { Fill, NoFill, Silent };
  enum class Show { Complete, Skip, Fail, NeverClose };

  explicit ScriptedAdTurk(LumoVideoAdType network) : mNetwork(network) {}

  Load load = Load::Fill;
  double latencySeconds = 0;
  Show show = Show::Complete;
  // Units it may hold at once (loading or ready); 0 takes no loads at all.
  int limit = 3;

  std::string Platform() const override { return std::string(ToName(mNetwork)); }

  void InitVideo(const LumoVideoInitializationSDK&, const std::vector<std::string>& ids) override {
    initialisedIds.insert(initialisedIds.end(), ids.begin(), ids.end());
    ++initCount;
  }
  bool CanExplicitLoadVideo(const std::string& id) override {
    return !id.empty() && !mLoading.contains(id) && !mReady.contains(id) &&
           static_cast<int>(mLoading.size() + mReady.size()) < limit;
  }
  void LoadVideo(const std::string& id) override {
    loads.push_back(id);
    mLoading.insert(id);
    VideoDelegate()->videoDidRequest(mNetwork, id);
    if (load == Load::Silent) {
      return;
    }
    const bool fills = load == Load::Fill;
    Later(latencySeconds, [this, id, fills] {
      mLoading.erase(id);
      if (fills) {
        mReady.insert(id);
        return Call([this, id](IVnRewardVideoManager& core) { core.videoLoaded(mNetwork, id); });
      }
      Call([this, id](IVnRewardVideoManager& core) { core.videoDidLoadFailed(mNetwork, id, "no fill"); });
    });
  }
  bool CanPlayVideo(const std::string& id) override { return mReady.contains(id); }
  void PlayVideo(const std::string& id) override {
    plays.push_back(id);
    if (!mReady.erase(id)) {
      VideoDelegate()->videoWillStart(mNetwork, id, "not playable");
      return;
    }
    const Show outcome = show;
    Later(0, [this, id, outcome] {
      Call([this, id, outcome](IVnRewardVideoManager& core) {
        if (outcome == Show::Fail) {
          return core.videoWillStart(mNetwork, id, "show failed");
        }
        core.videoWillStart(mNetwork, id, "");
        core.videoDidImpression(mNetwork, id);
        if (outcome != Show::NeverClose) {
          core.videoClosedWithReward(mNetwork, id, outcome == Show::Complete);
        }
      });
    });
  }

  // The network loaded an ad on its own, as SDKs that load by themselves do.
  void Announce(const std::string& id) {
    mReady.insert(id);
    Later(0, [this, id] { Call([this, id](IVnRewardVideoManager& core) { core.videoLoaded(mNetwork, id); }); });
  }

  // The network drops a loaded ad (it expired): it can no longer be played.
  void Expire(const std::string& id) { mReady.erase(id); }

  // Hands every answer that is due by now to the dispatcher, from a thread of the network's.
  void DeliverDue() {
    std::vector<std::function<void()>> due;
    for (auto it = mPending.begin(); it != mPending.end();) {
      if (it->first <= engine::Time::unscaledTime()) {
        due.push_back(std::move(it->second));
        it = mPending.erase(it);
      } else {
        ++it;
      }
    }
    if (!due.empty()) {
      std::thread network([&due] {
        for (auto& answer : due) {
          answer();
        }
      });
      network.join();
    }
  }

  std::vector<std::string> initialisedIds;
  int initCount = 0;
  std::vector<std::string> loads;
  std::vector<std::string> plays;

 private:
  // The adapter's own lists change on the network thread; the core hears of it on the main one.
  void Later(double seconds, std::function<void()> answer) {
    mPending.emplace(engine::Time::unscaledTime() + seconds, std::move(answer));
  }
  void Call(std::function<void(IVnRewardVideoManager&)> callback) {
    IVnRewardVideoManager* core = VideoDelegate();
    LumoAdsMainThreadDispatcher::Enqueue([core, callback] { callback(*core); });
  }

  LumoVideoAdType mNetwork;
  std::set<std::string> mLoading;
  std::set<std::string> mReady;
  std::multimap<double, std::function<void()>> mPending;
};

}  // namespace game::testing
