/*
 * Passes rewarded-video calls to the shared core and receives its reports as the core's delegate.
 * Status changes go to the observers under the global key; the start and finish of a play go to
 * one handler each, with the network as an enum value and no placement key.
 */
#include "game/ads/facade/LumoVideoAdManager.h"

#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/mediation/VnRewardVideoManager.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game {

LumoVideoAdManager::LumoVideoAdManager() { VnRewardVideoManager::Instance().SetManagerDelegate(this); }

void LumoVideoAdManager::StartVideo(const std::optional<LumoVideoInitializationModel>& model) {
  // The version is set before the core starts requesting, so the tracker already has it by then.
  KoEventSystem::KoEventTracker::Instance().ConfigSDKVersion(sdk_version);
  VnRewardVideoManager& core = VnRewardVideoManager::Instance();
  core.ConfigVideo(model);
  core.StartRequest();
}

void LumoVideoAdManager::PlayVideo(const std::string& place, const std::string&) {
  VnRewardVideoManager& core = VnRewardVideoManager::Instance();
  // Takes the delegate role again, so that this play reports here even if another delegate was set
  // since construction.
  core.SetManagerDelegate(this);
  // The core takes the key first and the place second, the opposite of this method's own order.
  core.PlayVideo(LumoPlacementKey::Global, place);
}

bool LumoVideoAdManager::IsVideoReady(const std::string&, const std::string& place, bool logEvent) {
  // The placement key is dropped, while the place and the logging choice go through.
  return VnRewardVideoManager::Instance().IsVideoReady(place, logEvent);
}

void LumoVideoAdManager::videoDidUpdateStatus(VnRewardVideoStatus status) {
  statusUpdatingHandlers.Invoke(std::string(LumoPlacementKey::Global), status == VnRewardVideoStatus::Ready);
}

void LumoVideoAdManager::videoWillStartPlayingWithPlatform(LumoVideoAdType platform, const std::string& placementId,
                                                           const std::string& error) {
  // The error text is passed on as it came, so the handler also hears of plays that fail to start.
  if (videoWillPlayHandler) {
    videoWillPlayHandler(platform, placementId, error);
  }
}

void LumoVideoAdManager::videoDidFinishedWithPlatform(LumoVideoAdType platform, const std::string& placementId,
                                                      bool receivedReward) {
  if (videoDidFinishHandler) {
    videoDidFinishHandler(platform, placementId, receivedReward);
  }
}

}  // namespace game
