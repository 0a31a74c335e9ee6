/*
 * Switches between two looks, a glowing offer and a running countdown, driven by the double-cash
 * service's state event. While active, OnUpdate rewrites the remaining time at the refresh
 * interval; the time is read from the service on each refresh, so no end time is kept here. The
 * dialog gets a static handler for the watched video, so extending double cash does not depend on
 * this button still existing.
 */
#include "game/ui/hud/VideoButton.h"

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ObjectTweens.h"
#include "game/core/FormatUtils.h"
#include "game/services/ServiceContext.h"
#include "game/services/bonus/DoubleCashService.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/hud/HudDialogHooks.h"

namespace game {

void VideoButton::OnStart() {
  if (_light) {
    // Fades to 0.3 and back, 1.4 seconds for a full swing, until killed in OnDestroy.
    _lightEndlessAnimation = engine::ObjectTweens::Fade(*_light, GlowAlpha, GlowSeconds)
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetEase(engine::Ease::Linear);
  }
  DoubleCashService& service = DoubleCashService::Instance();
  _stateToken = service.OnDoubleCashStateUpdate.Add([this](bool isActive) { OnDoubleCashStateUpdate(isActive); });
  // The event reports only changes, so the state at start has to be fetched and applied by hand.
  OnDoubleCashStateUpdate(service.EnableCashBonus());
}

void VideoButton::OnDoubleCashStateUpdate(bool isActive) {
  active = isActive;
  if (_light) {
    _light->sceneObject().SetActive(!active);
  }
  if (active) {
    // Again at the next frame: the service raises the state before it arms the end.
    _refreshTask.DueNow();
    // Writes the time at once, so the offer text does not linger until the next update.
    RefreshTime();
  } else if (_Time) {
    _Time->text = OfferText;
  }
}

void VideoButton::OnUpdate() {
  if (!active) {
    return;
  }
  if (_refreshTask.Advance(engine::Time::unscaledDeltaTime())) {
    RefreshTime();
  }
}

void VideoButton::RefreshTime() {
  if (_Time) {
    _Time->text = FormatUtils::TimeSpanToString(DoubleCashService::Instance().RemainTimeSpan());
  }
}

void VideoButton::OnDestroy() {
  DoubleCashService::Instance().OnDoubleCashStateUpdate.Remove(_stateToken);
  _stateToken = 0;
  // The tween loops forever and would otherwise go on working on a destroyed image.
  _lightEndlessAnimation.Kill();
}

void VideoButton::OnButtonClicked() {
  engine::Log::Debug("[VideoButton] the double-cash offer opens");
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogID_DoubleCashDialog, false, false, [](DialogBase& dialog) {
    if (const auto& setUp = HudDialogHooks::Current().SetUpDoubleCashDialog) {
      setUp(dialog, &VideoButton::HandleWatchVideo);
    }
  });
}

void VideoButton::HandleWatchVideo() {
  TimerService* clock = ServiceContext::Clock();
  if (clock == nullptr) {
    engine::Log::Warning("[VideoButton] no game clock: double cash is not extended");
    return;
  }
  // The answer comes through a callback that captures nothing, so it may arrive after the button
  // is gone. Hours are added only on a valid answer; otherwise the player sees the toast and
  // double cash stays as it was.
  clock->IsVaildLocalTime([](bool valid) {
    if (valid) {
      DoubleCashService::Instance().AddDoubleCashHours(HoursPerVideo);
      engine::Log::Info(engine::Format("[VideoButton] double cash extended by {0} hours", HoursPerVideo));
      return;
    }
    ToastDialog::ShowToast("ERROR", "Error contacting the server. Double Cash doesn't take effect.", "Ok", false);
  });
}

}  // namespace game
