/*
 * Shows one of two views, the offer or the running timer, and switches between them as
 * DoubleCashService reports its state. Setup writes the fixed texts, draws the current state and
 * subscribes to later changes; OnUpdate then drives the timer text and the bar while _timerRunning
 * is set. Both watch buttons play the same rewarded video, and a reward runs the caller's
 * callback; the view is not switched there but when the service raises its event. OnClosed ends
 * the subscription and the timer.
 */
#include "game/screens/bonus/DoubleCashDialog.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/screens/bonus/RewardedVideo.h"
#include "game/services/ServiceContext.h"
#include "game/services/bonus/DoubleCashService.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr float RefreshInterval = 1.0f;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) {
    label->text = text;
  }
}

}  // namespace

float DoubleCashDialog::RemainProgressOf(TimeSpan remain) {
  // With a maximum of 12 hours the full span is 43200 seconds, so 3 hours left, 10800 seconds,
  // fill 0.25 of the bar. The clamp keeps an expired or overlong span between 0 and 1.
  const double full = DoubleCashService::MaxDoubleCashHours * 3600.0;
  return static_cast<float>(std::clamp(remain.TotalSeconds() / full, 0.0, 1.0));
}

void DoubleCashDialog::Setup(std::function<void()> onVideoStarted) {
  _onVideoStarted = std::move(onVideoStarted);
  SetText(_titleTMP, "Double Cash");
  // With the present constants this reads "Profits x2 for 4 hours".
  SetText(_profitsDoubledTMP, engine::Format("Profits x{0:0} for {1} hours", Bonus, AddTimeInHours));
  SetText(_watchAdsButtonTMP, "Watch ADS");
  SetText(_watchAnotherAdsTMP, "Watch ADS");
  SetText(_profitsEnableTipTMP, engine::Format("Profit x{0:0} for", Bonus));
  SetText(_profitAnotherTipTMP, engine::Format("Add another {0} hours", AddTimeInHours));
  if (_closeBtn) {
    ViewBuilder::CloseOnClick(*_closeBtn, *this);
  }
  // The handlers hold a Ref and test it before use, because a click, a video or the service may
  // call back when the dialog is already gone.
  engine::Ref<DoubleCashDialog> self(this);
  for (const engine::Ref<UIButtonPro>& button : {_watchAdsBtn, _watchAnotherAdsBtn}) {
    if (button) {
      button->onClick.Add([self] {
        if (self) {
          self->HandleWatchButtonPressed();
        }
      });
    }
  }
  DoubleCashService& service = DoubleCashService::Instance();
  // The current state is drawn at once, so the dialog opens in the right view without waiting for
  // an event.
  RefreshDoubleCashState(service.EnableCashBonus());
  // Dropping the earlier token first keeps a repeated Setup from leaving two state subscriptions
  // behind.
  service.OnDoubleCashStateUpdate.Remove(_stateToken);
  _stateToken = service.OnDoubleCashStateUpdate.Add([self](bool enabled) {
    if (self) {
      self->RefreshDoubleCashState(enabled);
    }
  });
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent("open_doublecash", TrackHelper::CommonEventKey(*user), TrackHelper::CommonEventValue);
  }
}

void DoubleCashDialog::RefreshDoubleCashState(bool enabled) {
  const bool wasActive = _activeRoot && _activeRoot->activeSelf();
  if (_activeRoot) {
    _activeRoot->SetActive(enabled);
  }
  if (_deactiveRoot) {
    _deactiveRoot->SetActive(!enabled);
  }
  // OnUpdate tests this flag, so the timer stands still while the offer view is up.
  _timerRunning = enabled;
  if (!enabled) {
    return;
  }
  if (!wasActive && _bonusTimerProgress) {
    _bonusTimerProgress->fillAmount = RemainProgressOf(DoubleCashService::Instance().RemainTimeSpan());
  }
  // The timer starts over with a refresh now.
  _sinceRefresh = 0;
  RefreshDoubleCashTime();
}

void DoubleCashDialog::RefreshDoubleCashTime() {
  const TimeSpan remain = DoubleCashService::Instance().RemainTimeSpan();
  SetText(_timerTMP, FormatUtils::TimeSpanToString(remain));
  if (_bonusTimerProgress) {
    _bonusTimerProgress->fillAmount = RemainProgressOf(remain);
  }
}

void DoubleCashDialog::OnUpdate() {
  if (!_timerRunning) {
    return;
  }
  _sinceRefresh += engine::Time::unscaledDeltaTime();
  if (_sinceRefresh >= RefreshInterval) {
    // Subtracting the interval instead of zeroing keeps the overrun: 0.8 plus a frame of 0.4 makes
    // 1.2, refreshes once and carries 0.2 on, so the refreshes don't drift.
    _sinceRefresh -= RefreshInterval;
    RefreshDoubleCashTime();
  }
}

void DoubleCashDialog::HandleWatchButtonPressed() {
  engine::Ref<DoubleCashDialog> self(this);
  RewardedVideo::Play(VideoPlace, [self](bool rewarded) {
    if (rewarded && self && self->_onVideoStarted) {
      // The call goes through a copy, which stays alive even if the callback closes the dialog or
      // replaces the stored function while it runs.
      const std::function<void()> grant = self->_onVideoStarted;
      grant();
    }
  });
}

void DoubleCashDialog::OnClosed(DialogBase& dialog) {
  // The service outlives the dialog, so its subscription has to be taken back here; zeroing the
  // token marks that none is held.
  DoubleCashService::Instance().OnDoubleCashStateUpdate.Remove(_stateToken);
  _stateToken = 0;
  _timerRunning = false;
  DialogBase::OnClosed(dialog);
}

void DoubleCashDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<DoubleCashDialog> dialog = ViewBuilder::Dialog<DoubleCashDialog>(root, DialogID_DoubleCashDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {880, 700}, "", &dialog->_titleTMP);
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseButton", {400, 310}, {100, 100}, ViewBuilder::CloseColor, "X");

  dialog->_deactiveRoot = ViewBuilder::Child(*content, "Deactive", {0, -40}, {880, 560});
  dialog->_profitsDoubledTMP = ViewBuilder::Label(*dialog->_deactiveRoot, "ProfitsDoubled", {0, 80}, {760, 110}, 52, ViewBuilder::InkColor);
  dialog->_watchAdsBtn = ViewBuilder::Button(*dialog->_deactiveRoot, "WatchAds", {0, -150}, {400, 120}, ViewBuilder::ConfirmColor);
  // The button is made without a caption and gets its label here, so that Setup can write the text
  // through the kept reference.
  dialog->_watchAdsButtonTMP =
      ViewBuilder::Label(dialog->_watchAdsBtn->sceneObject(), "Label", {0, 0}, {380, 110}, 48, engine::Color::white());

  dialog->_activeRoot = ViewBuilder::Child(*content, "Active", {0, -40}, {880, 560});
  dialog->_profitsEnableTipTMP = ViewBuilder::Label(*dialog->_activeRoot, "EnableTip", {0, 170}, {760, 70}, 44, ViewBuilder::InkColor);
  dialog->_timerTMP = ViewBuilder::Label(*dialog->_activeRoot, "Timer", {0, 90}, {760, 80}, 56, ViewBuilder::InkColor);
  engine::Ref<engine::SceneObject> bar = ViewBuilder::Child(*dialog->_activeRoot, "Bar", {0, 10}, {700, 44});
  bar->AddComponent<engine::Image>()->color = ViewBuilder::InkColor;
  // The fill is 10 units smaller than its bar both ways, which leaves a 5-unit frame around it.
  engine::Ref<engine::Image> fill = ViewBuilder::Child(*bar, "Fill", {0, 0}, {690, 34})->AddComponent<engine::Image>();
  fill->color = ViewBuilder::ConfirmColor;
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  dialog->_bonusTimerProgress = fill;
  dialog->_profitAnotherTipTMP = ViewBuilder::Label(*dialog->_activeRoot, "AnotherTip", {0, -70}, {760, 70}, 44, ViewBuilder::InkColor);
  dialog->_watchAnotherAdsBtn = ViewBuilder::Button(*dialog->_activeRoot, "WatchAnotherAds", {0, -180}, {400, 120}, ViewBuilder::ConfirmColor);
  dialog->_watchAnotherAdsTMP =
      ViewBuilder::Label(dialog->_watchAnotherAdsBtn->sceneObject(), "Label", {0, 0}, {380, 110}, 48, engine::Color::white());
  // The template starts on the offer view; RefreshDoubleCashState picks the real one during Setup.
  dialog->_activeRoot->SetActive(false);
}

}  // namespace game
