#pragma once

#include "game/ads/facade/ILumoVideoAdsManager.h"
#include "game/ads/mediation/IVnRewardVideoManagerDelegate.h"

namespace game {

// Adapts the facade's calls to the rewarded-video core and its reports to the game's
// callbacks, always under the placement key "global".
class LumoVideoAdManager final : public ILumoVideoAdsManager, public IVnRewardVideoManagerDelegate {
 public:
  // The ad SDK's version as analytics reports it.
  static constexpr const char* sdk_version = "2.2.3";

  // Becomes the core's delegate (making the core).
  LumoVideoAdManager();

  void StartVideo(const std::optional<LumoVideoInitializationModel>& model) override;
  LumoVideoStatusDidUpdateEvent::Token AddVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateHandler handler) override {
    return statusUpdatingHandlers.Add(std::move(handler));
  }
  void RemoveVideoStatusUpdatingObserver(LumoVideoStatusDidUpdateEvent::Token token) override {
    statusUpdatingHandlers.Remove(token);
  }
  void SetVideoWillPlayHandler(LumoVideoWillPlayHandler handler) override { videoWillPlayHandler = std::move(handler); }
  void SetVideoDidFinishHandler(LumoVideoDidFinishHandler handler) override { videoDidFinishHandler = std::move(handler); }
  // The placement key is not used: every play is of "global".
  void PlayVideo(const std::string& place, const std::string& placementKey) override;
  bool IsVideoReady(const std::string& placementKey, const std::string& place, bool logEvent) override;

  void videoDidUpdateStatus(VnRewardVideoStatus status) override;
  void videoWillStartPlayingWithPlatform(LumoVideoAdType platform, const std::string& placementId,
                                         const std::string& error) override;
  void videoDidFinishedWithPlatform(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) override;

 private:
  LumoVideoStatusDidUpdateEvent statusUpdatingHandlers;
  LumoVideoWillPlayHandler videoWillPlayHandler;
  LumoVideoDidFinishHandler videoDidFinishHandler;
};

}  // namespace game
