/*
 * Runs the common life of a currency bar, while subclasses supply the currency, the number and the
 * tap action. Start wires the button, applies the store's lock state and draws; enabling and
 * disabling add and remove the offset and tap-area listeners. A locked bar waits on the event bus
 * for the store to unlock and then stops listening. Loot arriving sets a pulsing flag that the
 * frame update turns into scaling, until the flight or a timed task ends it.
 */
#include "game/ui/hud/HUDCurrencyBar.h"

#include <cmath>

#include "engine/app/Time.h"
#include "game/core/RectTransformExtensions.h"
#include "game/core/TaskManager.h"
#include "game/services/EventBus.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/hud/CurrencyOffsetService.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {
namespace {

engine::Routine DelayDisableAnimator(engine::Ref<HUDCurrencyBar> bar, float seconds, void (*stop)(HUDCurrencyBar&)) {
  co_await engine::Seconds{seconds};
  // The bar may have been destroyed during the wait, so the reference is tested again before use.
  if (bar) {
    stop(*bar);
  }
}

}  // namespace

UserData* HUDCurrencyBar::CurrentUserData() { return UIConfigService::CurrentUserData(); }

// No current player counts as locked.
bool HUDCurrencyBar::IsStoreUnlocked() {
  UserData* userData = CurrentUserData();
  return userData != nullptr && userData->FeatureSwitcher()->IsStoreGalleryUnlocked();
}

void HUDCurrencyBar::OnStart() {
  if (_button) {
    // Listeners already on the button are dropped, so one tap runs OnButtonClicked once.
    _button->onClick.Clear();
    _buttonToken = _button->onClick.Add([this] { OnButtonClicked(); });
  }
  if (IsStoreUnlocked()) {
    OnFeatureUnlocked();
  } else {
    OnFeatureLocked();
  }
  UpdateView();
  SetIcon();
}

void HUDCurrencyBar::OnDestroy() {
  // The bus callback captures this bar and the bus can outlive it, so the subscription must go
  // before the bar does.
  StopListeningForUnlock();
  if (_taskState) {
    _taskState->Stop();
  }
}

void HUDCurrencyBar::OnFeatureUnlocked() {
  if (_button) {
    _button->sceneObject().SetActive(true);
    _button->SetInteractable(true);
  }
  if (_clickArea) {
    _clickArea->SetInteractable(true);
  }
  StopListeningForUnlock();
}

void HUDCurrencyBar::OnFeatureLocked() {
  if (_button) {
    _button->sceneObject().SetActive(false);
    _button->SetInteractable(false);
  }
  if (_clickArea) {
    _clickArea->SetInteractable(false);
  }
  // Token 0 means not subscribed. The test keeps a second call from adding a second listener,
  // whose token would replace the first and leave that one impossible to remove.
  if (_unlockToken == 0) {
    _unlockToken = EventBus::Instance().OnNewEventUnlocked.Add([this](EventType type) { OnNewEventUnlocked(type); });
  }
}

void HUDCurrencyBar::OnNewEventUnlocked(EventType type) {
  if (type == EventType::STORE_GALLERY_UNLOCKED) {
    OnFeatureUnlocked();
  }
}

void HUDCurrencyBar::StopListeningForUnlock() {
  if (_unlockToken != 0) {
    EventBus::Instance().OnNewEventUnlocked.Remove(_unlockToken);
    _unlockToken = 0;
  }
}

void HUDCurrencyBar::RegisterCallback() {
  _offsetToken = CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Add([this](UserData::Currency currency) {
    // The event is raised for all currencies; a bar redraws for its own alone.
    if (currency == CurrencyType()) {
      UpdateView();
    }
  });
  if (_clickArea) {
    _clickAreaToken = _clickArea->onClick.Add([this] { OnButtonClicked(); });
  }
}

// Has to mirror RegisterCallback, because each enable adds fresh listeners; one left behind would
// make a tap or an offset change run twice.
void HUDCurrencyBar::UnRegisterCallback() {
  CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Remove(_offsetToken);
  _offsetToken = 0;
  if (_clickArea) {
    _clickArea->onClick.Remove(_clickAreaToken);
  }
  _clickAreaToken = 0;
}

// Does nothing without a player or a number label, so it may be called before either exists.
void HUDCurrencyBar::UpdateView() {
  UserData* userData = CurrentUserData();
  if (userData != nullptr && _numberText) {
    WriteNumber(*userData, CurrencyOffsetService::Instance().GetCurrencyOffset(CurrencyType()));
  }
}

engine::Rect HUDCurrencyBar::GetLootTargetWorldRect() {
  return _lootTarget ? RectTransformExtensions::GetWorldRect(*_lootTarget) : engine::Rect{};
}

engine::Ref<engine::Transform> HUDCurrencyBar::GetTargetTrans() {
  return _lootTarget ? engine::Ref<engine::Transform>(_lootTarget.Get()) : engine::Ref<engine::Transform>();
}

// Puts the scale back to 1, since OnUpdate stops writing once the flag is off and would leave the
// target at a size in mid-pulse.
void HUDCurrencyBar::OnLootFinished() {
  _pulsing = false;
  if (_lootTarget) {
    _lootTarget->SetLocalScale({1, 1, 1});
  }
}

void HUDCurrencyBar::PlayCollectAnimOnce() {
  _pulsing = true;
  // The earlier timer is stopped so that it cannot cut the new pulse short: played at 0 s and
  // again at 0.3 s, the pulse ends at 0.8 s, not 0.5 s.
  if (_taskState) {
    _taskState->Stop();
  }
  _taskState = TaskManager::CreateTask(
      DelayDisableAnimator(engine::Ref<HUDCurrencyBar>(this), CollectPulseSeconds, [](HUDCurrencyBar& bar) { bar.OnLootFinished(); }),
      TaskManager::UI_GROUP_ID);
  _taskState->Start();
}

void HUDCurrencyBar::OnUpdate() {
  if (!_pulsing || !_lootTarget) {
    return;
  }
  _pulseTime += engine::Time::deltaTime();
  // The absolute sine peaks four times a second. At a pulse time of 0.125 s the angle is half of
  // pi, so the scale is 1 + 0.12 = 1.12; at 0.25 s it is back to 1.
  const float scale = 1 + PulseScale * std::abs(std::sin(_pulseTime * PulsesPerSecond * 3.14159265f));
  _lootTarget->SetLocalScale({scale, scale, 1});
}

void HUDCurrencyBar::SetCurrencyIcon(bool nativeSize) {
  auto skin = UIConfigService::Instance().SkinSpriteSetting();
  auto sprite = skin ? skin->GetCurrencySprite(static_cast<int>(CurrencyType())) : nullptr;
  // Without a skin or a sprite for this currency the icon keeps the picture it has.
  if (_icon && sprite) {
    _icon->sprite = sprite;
    if (nativeSize) {
      // Comes after the sprite is assigned, because the native size is taken from it.
      _icon->SetNativeSize();
    }
  }
}

engine::Vector3 HUDCurrencyBar::GetIconBgWorldPos() const { return _bgTrans ? _bgTrans->position() : engine::Vector3{}; }

}  // namespace game
