/*
 * Drives placements through load, ready, show and reload on a StandInAdNetwork. Initialize loads
 * the script's placements, a successful load marks one ready and tells the handler, and the
 * content object's Show uses that mark up and loads the placement again once the ad has finished.
 */
#include "platform/ads/unityads/UnityAdsStandIn.h"

namespace platform {

UnityAdsStandIn& UnityAdsStandIn::Instance() {
  // Never destroyed: adapters may still reach it while the process ends.
  static auto* instance = new UnityAdsStandIn();
  return *instance;
}

void UnityAdsStandIn::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
  network_.Journal().Write("metadata " + category + "." + key + "=" + value);
}

void UnityAdsStandIn::Initialize(const std::string& gameId, bool testMode) {
  network_.Journal().Write("initialize " + gameId + (testMode ? " test mode" : ""));
  for (const std::string& id : network_.script.dashboardPlacements) {
    Load(id);
  }
}

void UnityAdsStandIn::Load(const std::string& placementId) {
  network_.AnswerLoad(
      [this, placementId] {
        ready_.insert(placementId);
        if (contentReady_) {
          contentReady_(placementId, PlacementContentState::Ready);
        }
      },
      [this, placementId](const std::string&) {
        if (stateChange_) {
          stateChange_(placementId, PlacementContentState::NoFill, PlacementContentState::Waiting);
        }
      });
}

std::shared_ptr<UnityPlacementContent> UnityAdsStandIn::GetPlacementContent(const std::string& placementId) {
  if (!ready_.contains(placementId)) {
    return nullptr;
  }
  // Asking for the content doesn't use up the ready mark. Two contents of one placement share it,
  // so just the first Show gets an ad.
  return std::make_shared<UnityPlacementContent>(*this, placementId, !promotionPlacements.contains(placementId));
}

void UnityPlacementContent::Show(StartCallback onStart, FinishCallback onFinish) {
  sdk_.network_.Journal().Write("show " + placementId_);
  // The kind is tested first, so a promotion keeps its ready mark. On this return neither callback
  // runs.
  if (!showAd_ || !sdk_.ready_.erase(placementId_)) {
    return;
  }
  // The closures hold the SDK and a copy of the id, not this content, which its caller may release
  // before the ad finishes.
  UnityAdsStandIn& sdk = sdk_;
  const std::string id = placementId_;
  sdk.network_.Show({
      .opened = std::move(onStart),
      .failed = [onFinish](const std::string&) { onFinish(ShowResult::Failed); },
      .clicked = [] {},
      .finished =
          [&sdk, id, onFinish](bool completed) {
            onFinish(completed ? ShowResult::Finished : ShowResult::Skipped);
            sdk.Load(id);
          },
  });
}

}  // namespace platform
