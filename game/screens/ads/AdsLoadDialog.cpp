/*
 * Shows a countdown while it listens for the ad service's status reports. SetUp subscribes and
 * starts the routine; from then on either a ready report stops the routine and plays the video, or
 * the routine runs out and closes the dialog. OnDestroy ends the subscription in both cases.
 */
#include "game/screens/ads/AdsLoadDialog.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"
#include "game/screens/ads/AdsMediationService.h"
#include "game/ui/ScreenManager.h"

namespace game {
namespace {

// Placeholder look of the dialog.
constexpr engine::Color PanelColor = ViewBuilder::PanelColor;
constexpr engine::Color InkColor = ViewBuilder::InkColor;
constexpr engine::Color CountColor{0.85f, 0.45f, 0.1f, 1.0f};

}  // namespace

AdsLoadDialog* AdsLoadDialog::ShowAdsLoading(const std::string& places, AdListener adListener) {
  // The setup function captures both parameters by reference, so it has to run before this call
  // returns.
  return ScreenManager::Instance().ShowDialogSync<AdsLoadDialog>(
      DialogId_AdsLoadDialog, true, false,
      [&](AdsLoadDialog& dialog) { dialog.SetUp(places, std::move(adListener)); });
}

void AdsLoadDialog::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = ScreenManager::DialogLayerName;
  engine::Ref<AdsLoadDialog> dialog = root.AddComponent<AdsLoadDialog>();
  dialog->_dialogId = DialogId_AdsLoadDialog;

  using Parts = ViewBuilder;
  engine::Ref<engine::SceneObject> content = Parts::Child(root, "Content", {0, 0}, {880, 560});
  content->AddComponent<engine::Image>()->color = PanelColor;
  dialog->_loadingState = Parts::Child(*content, "LoadingState", {0, 0}, {880, 560});
  Parts::Label(*dialog->_loadingState, "Title", {0, 150}, {760, 100}, 56, InkColor, "Loading video...");
  // The text is a placeholder; CountDown writes the real number as soon as it runs.
  dialog->_timeTMP = Parts::Label(*dialog->_loadingState, "Time", {0, -60}, {300, 200}, 150, CountColor, "5");
  dialog->_loadEndState = Parts::Child(*content, "LoadEndState", {0, 0}, {880, 560});
  Parts::Label(*dialog->_loadEndState, "Message", {0, 0}, {760, 300}, 48, InkColor,
        "No video is available right now.\nPlease try again later.");
  dialog->_loadEndState->SetActive(false);
}

void AdsLoadDialog::SetUp(const std::string& places, AdListener adListener) {
  // The subscription holds a Ref and tests it, so a report that arrives after the dialog is gone
  // does nothing.
  _statusToken = AdsMediationService::Instance().OnVideoStatusUpdating.Add(
      [self = engine::Ref<AdsLoadDialog>(this)](bool isReady) {
        if (self) {
          self->OnAdVideoStatusUpdating(isReady);
        }
      });
  _places = places;
  _adListener = std::move(adListener);
  // Started last, because the routine uses _places in its closing log line.
  _countDown = StartRoutine(CountDown());
}

bool AdsLoadDialog::hasVideoAds() const { return AdsMediationService::Instance().CanShowVideoAd(); }

engine::Routine AdsLoadDialog::CountDown() {
  _loadEndState->SetActive(false);
  _loadingState->SetActive(true);
  _timeTMP->text = std::to_string(_loadCountDownTime);
  // Zero is shown for a second as well: 5, 4, 3, 2, 1, 0 take six seconds, and the given-up view
  // adds the seventh.
  while (_loadCountDownTime >= 0) {
    _timeTMP->text = std::to_string(_loadCountDownTime);
    co_await engine::Seconds{1.0};
    --_loadCountDownTime;
  }
  _loadingState->SetActive(false);
  _loadEndState->SetActive(true);
  engine::Log::Info("[Ads] no video became ready for " + _places + ": the loading dialog gives up");
  co_await engine::Seconds{1.0};
  Close();
}

void AdsLoadDialog::OnAdVideoStatusUpdating(bool isReady) {
  // A closed dialog can still be subscribed until it is destroyed, so a late report must not start
  // a video.
  if (!isReady || IsClosed()) {
    return;
  }
  // Stops the routine before anything else, so that it cannot close the dialog a second time.
  // During the given-up second a ready report still gets here and can play the video.
  StopRoutine(_countDown);
  AdsMediationService& ads = AdsMediationService::Instance();
  // The report does not say which placement it is about, so the service is asked again before
  // playing.
  if (ads.CanShowVideoAd()) {
    ads.ShowVideo(_places, _adListener);
  }
  Close();
}

void AdsLoadDialog::OnDestroy() {
  AdsMediationService::Instance().OnVideoStatusUpdating.Remove(_statusToken);
  DialogBase::OnDestroy();
}

}  // namespace game
