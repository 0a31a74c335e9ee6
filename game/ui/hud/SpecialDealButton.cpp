/*
 * Shows a countdown button whose visibility rests on two facts: a deal is on and the map is the
 * current screen. Deal events go through RefreshDeal, which stores both the state and the end
 * time; screen transitions only recompute visibility. Both subscriptions last from enable to
 * disable, while the two endless tweens last from start to destruction.
 */
#include "game/ui/hud/SpecialDealButton.h"

#include "engine/app/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ObjectTweens.h"
#include "game/core/FormatUtils.h"
#include "game/services/ServiceContext.h"
#include "game/services/deal/SpecialDealService.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HudDialogHooks.h"

namespace game {

void SpecialDealButton::OnCreate() {
  if (!_btn) {
    return;
  }
  // Drops handlers already on the button, so one tap opens one dialog.
  _btn->onClick.Clear();
  _btn->onClick.Add([] {
    ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_SpecialDealDialog, false, false, [](DialogBase& dialog) {
      if (const auto& setUp = HudDialogHooks::Current().SetUpSpecialDealDialog) {
        setUp(dialog);
      }
    });
  });
}

void SpecialDealButton::OnEnable() {
  _dealToken = SpecialDealService::Instance().OnSpeicalDealStatusUpdate.Add([this] { RefreshDeal(); });
  _transitions.Listen([this](ScreenID, ScreenID to) { ShowRenderRoot(to == ScreenID::Map); });
  // What changed while it was disabled.
  RefreshDeal();
}

void SpecialDealButton::OnDisable() {
  SpecialDealService::Instance().OnSpeicalDealStatusUpdate.Remove(_dealToken);
  _dealToken = 0;
  _transitions.Stop();
}

void SpecialDealButton::OnStart() {
  if (_Light) {
    _lightAnim = engine::ObjectTweens::Fade(*_Light, 0, GlowSeconds).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::Transform& self = *engine::Transform::Of(sceneObject());
  show = engine::Sequence::Create();
  // One round takes 6.3 seconds: three steps of 0.1 and a rest of 6.
  show.Append(engine::ObjectTweens::Scale(self, 1.05f, BounceStepSeconds))
      .Append(engine::ObjectTweens::Scale(self, 0.95f, BounceStepSeconds))
      .Append(engine::ObjectTweens::Scale(self, 1.0f, BounceStepSeconds))
      .AppendInterval(BounceRestSeconds);
  show.SetLoops(-1);
  engine::ObjectTweens::Link(show, *this);
}

void SpecialDealButton::RefreshDeal() {
  const auto& deal = SpecialDealService::Instance().CurActiveSpecialDealItem();
  // An item without deal data counts as no deal, so endTime is read only when there is data.
  _dealOn = deal && deal->SpecialDealData();
  _refreshTask.Restart();
  if (_dealOn) {
    endTime = deal->SpecialDealData()->ExpiredDateTime();
    RefreshTime();
  }
  ShowRenderRoot(ScreenManager::Instance().currentScreenID == ScreenID::Map);
}

void SpecialDealButton::ShowRenderRoot(bool onMap) {
  if (_renderRoot) {
    _renderRoot->SetActive(onMap && _dealOn);
  }
}

// With 30 seconds left the span is formatted; at the exact end the difference is zero and already
// gives the expired text.
std::string SpecialDealButton::TimeLeftText(DateTime end, DateTime now) {
  const TimeSpan left = end - now;
  return left <= TimeSpan::Zero() ? ExpiredText : FormatUtils::TimeSpanToString(left);
}

void SpecialDealButton::OnUpdate() {
  if (!_dealOn) {
    return;
  }
  // Unscaled time keeps the countdown's pace independent of the game's time scale. Reaching zero
  // does not hide the button; that waits for the next RefreshDeal.
  if (_refreshTask.Advance(engine::Time::unscaledDeltaTime())) {
    RefreshTime();
  }
}

void SpecialDealButton::RefreshTime() {
  if (_Time) {
    _Time->text = TimeLeftText(endTime, ServiceContext::UtcNow());
  }
}

void SpecialDealButton::OnDestroy() {
  _lightAnim.Kill();
  show.Kill();
}

}  // namespace game
