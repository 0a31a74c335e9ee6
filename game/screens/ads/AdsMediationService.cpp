/*
 * Runs each ad show through one pair of fields, the current place and its listener. A show fills
 * both before it calls the ad helper, the helper's callbacks find them there, and EndShow empties
 * them and tells the listener the result. A non-empty place is what marks a show as under way, so
 * callbacks that come while it is empty are ignored.
 */
#include "game/screens/ads/AdsMediationService.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/config/LumoInterstitialConfigModel.h"
#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/config/LumoVideoAdConfigConvert.h"
#include "game/ads/facade/LumoInterstitialBuilder.h"
#include "game/ads/facade/LumoInterstitialHelper.h"
#include "game/ads/facade/LumoVideoAdBuilder.h"
#include "game/ads/facade/LumoVideoAdsHelper.h"
#include "game/online/TrackService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/screens/ads/TestAdOverlay.h"

namespace game {
namespace {

// Readiness checks and shows of both ad kinds use this one placement key; the place travels
// separately as the scenario.
const std::string Global(LumoPlacementKey::Global);

}  // namespace

AdsMediationService::AdsMediationService()
    : reportImpression([](const std::string& network, const std::string& key, const std::string& id,
                          const std::string& scenario) { TrackService::Instance().LogVideoImp(network, key, id, scenario); }) {}

void AdsMediationService::Initialize() {
  if (_initialized) {
    return;
  }
  // Set before the work begins, so a repeated call cannot register the handlers and the observer
  // twice.
  _initialized = true;
  // The stand-in networks show their ads through it.
  TestAdOverlay::Instance();
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  const auto model = LumoVideoAdConfigConvert::toInitializationModel(remote.video_config);
  if (model) {
    LumoVideoAdsHelper& video = LumoVideoAdsHelper::Instance();
    // The builder is put in place before the start, which is handed the converted configuration.
    video.InitializeBuilder<LumoVideoAdBuilder>();
    video.StartVideo(model);
    video.SetVideoWillPlayHandler(
        [this](LumoVideoAdType platform, const std::string& id, const std::string& error) { VideoWillPlayHandler(platform, id, error); });
    video.SetVideoDidFinishHandler(
        [this](LumoVideoAdType platform, const std::string& id, bool reward) { VideoDidFinishHandler(platform, id, reward); });
    video.AddVideoStatusUpdatingObserver(
        [this](const std::string& key, bool ready) { VideoStatusDidUpdateHandler(key, ready); });
    // Without a configuration this stays false, and CanShowVideoAd answers false without asking
    // the helper.
    _videoOn = true;
  } else {
    engine::Log::Warning("[Ads] no rewarded-video configuration: rewarded videos stay off");
  }

  LumoInterstitialHelper& interstitial = LumoInterstitialHelper::Instance();
  interstitial.InitializeBuilder<LumoInterstitialBuilder>();
  // Ends the setup with the interstitial builder in place but nothing started and no handlers
  // registered.
  if (!remote.interstitial_ads_config || !remote.interstitial_ads_config->placement_config) {
    return;
  }
  interstitial.StartInterstitial(LumoInterstitialConfigModel::CopyFrom(*remote.interstitial_ads_config));
  interstitial.SetInterstitialDidImpressionHandler(
      [this](const std::string& platform, const std::string& key, const std::string& id) { InterstitialImpression(platform, key, id); });
  interstitial.SetInterstitialDidDismissHandler(
      [this](const std::string& platform, const std::string& key, const std::string& id) { InterstitialDismiss(platform, key, id); });
}

bool AdsMediationService::CanShowVideoAd() const {
  return _videoOn && LumoVideoAdsHelper::Instance().IsVideoReady(Global, "", false);
}

void AdsMediationService::ShowVideo(const std::string& places, AdListener adListener) {
  if (!CanShowVideoAd()) {
    return;
  }
  if (!_curShowingAdPlace.empty()) {
    // The show under way keeps its listener; this one's video never starts.
    if (adListener.OnAdDismiss) {
      adListener.OnAdDismiss(false);
    }
    return;
  }
  // The place must not be empty, or the callbacks would take this show for none. Both fields are
  // filled before the call to the helper, so even a callback raised inside it finds them.
  _curShowingAdPlace = places;
  _curAdListener = std::move(adListener);
  LumoVideoAdsHelper::Instance().PlayVideo(places, Global);
}

bool AdsMediationService::CanShowInterstitialAd() const { return LumoInterstitialHelper::Instance().IsInterstitialReady(Global); }

void AdsMediationService::ShowInterstitalAD(const std::string& places, AdListener adListener) {
  // Unlike ShowVideo during another show, this refuses silently: the new listener is not called.
  if (!CanShowInterstitialAd() || !_curShowingAdPlace.empty()) {
    return;
  }
  _curShowingAdPlace = places;
  _curAdListener = std::move(adListener);
  LumoInterstitialHelper::Instance().ShowInterstitial(places, Global);
}

// Drops the placement key, so subscribers learn that some status was reported but not for which
// placement.
void AdsMediationService::VideoStatusDidUpdateHandler(const std::string&, bool isReady) { OnVideoStatusUpdating.Invoke(isReady); }

void AdsMediationService::EndShow(bool rewarded) {
  // Takes the listener out and clears the place before calling it, so a listener may start the
  // next show from inside OnAdDismiss without being refused or having its new state wiped.
  std::optional<AdListener> listener = std::exchange(_curAdListener, std::nullopt);
  _curShowingAdPlace.clear();
  if (listener && listener->OnAdDismiss) {
    listener->OnAdDismiss(rewarded);
  }
}

void AdsMediationService::VideoWillPlayHandler(LumoVideoAdType, const std::string&, const std::string& errorMsg) {
  if (_curShowingAdPlace.empty()) {
    return;
  }
  // A non-empty message means failure: the show ends here, and a later finish callback finds no
  // place and does nothing, so the listener is dismissed once.
  if (!errorMsg.empty()) {
    // The video never starts: the caller hears so, and the next video may play.
    EndShow(false);
    return;
  }
  if (_curAdListener && _curAdListener->OnAdWillPlay) {
    _curAdListener->OnAdWillPlay();
  }
}

void AdsMediationService::VideoDidFinishHandler(LumoVideoAdType platform, const std::string& placementId, bool hasReward) {
  if (_curShowingAdPlace.empty()) {
    return;
  }
  // Copied first because EndShow clears the field, and the listener may already have begun another
  // show by the time the report is made.
  const std::string place = _curShowingAdPlace;
  EndShow(hasReward);
  // Reported with or without a reward, after the listener has heard. An empty function turns
  // reporting off.
  if (reportImpression) {
    reportImpression(std::string(ToName(platform)), Global, placementId, place);
  }
}

void AdsMediationService::InterstitialImpression(const std::string&, const std::string&, const std::string&) {
  // Interstitials use the listener's start callback too, but nothing goes to reportImpression.
  if (!_curShowingAdPlace.empty() && _curAdListener && _curAdListener->OnAdWillPlay) {
    _curAdListener->OnAdWillPlay();
  }
}

void AdsMediationService::InterstitialDismiss(const std::string&, const std::string&, const std::string&) {
  if (!_curShowingAdPlace.empty()) {
    // An interstitial has no reward to earn, so closing it always counts as rewarded for the
    // listener.
    EndShow(true);
  }
}

}  // namespace game
