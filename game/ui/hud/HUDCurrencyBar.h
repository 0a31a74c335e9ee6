#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/UserData.h"
#include "game/services/EventType.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/loot/ILootTarget.h"

namespace game {

class TaskState;

// One currency bar of the HUD: the balance plus the open display offsets of its currency, a
// landing target of that currency's loot, and, once the store is unlocked, a shortcut into it.
// It redraws at its first start and on every balance or offset event of its currency.
class HUDCurrencyBar : public engine::Component, public ILootTarget {
 public:
  // How long one collect pulse lasts.
  static constexpr float CollectPulseSeconds = 0.5f;
  // Size and speed of the pulse of the landing zone.
  static constexpr float PulseScale = 0.12f;
  static constexpr float PulsesPerSecond = 4;

  engine::Rect GetLootTargetWorldRect() override;
  void OnCollectableItemSpawned() override {}
  void DidCollect() override { _pulsing = true; }
  void OnLootFinished() override;
  engine::Ref<engine::Transform> GetTargetTrans() override;

  virtual UserData::Currency CurrencyType() const = 0;
  // The world position of the icon background, for the tutorial guide; zero without one.
  engine::Vector3 GetIconBgWorldPos() const;
  // One pulse of CollectPulseSeconds.
  void PlayCollectAnimOnce();
  bool IsPulsing() const { return _pulsing; }
  void UpdateView();

  engine::Ref<engine::Text> _numberText;
  engine::Ref<UIButtonPro> _button;
  engine::Ref<engine::RectTransform> _lootTarget;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Transform> _bgTrans;
  // A second tap area over the bar (coin and cola bars); none for the cash bar.
  engine::Ref<UIButtonPro> _clickArea;

 protected:
  void OnStart() override;
  void OnEnable() override { RegisterCallback(); }
  void OnDisable() override { UnRegisterCallback(); }
  void OnDestroy() override;
  void OnUpdate() override;

  virtual void OnFeatureUnlocked();
  virtual void OnFeatureLocked();
  virtual void RegisterCallback();
  virtual void UnRegisterCallback();
  // The shown number of balance plus offset.
  virtual void WriteNumber(UserData& userData, double offset) = 0;
  virtual void OnButtonClicked() = 0;
  // Applied at start-up, after the first redraw.
  virtual void SetIcon() {}
  // The skin's sprite of the bar's currency on the icon.
  void SetCurrencyIcon(bool nativeSize);

  static UserData* CurrentUserData();
  static bool IsStoreUnlocked();

 private:
  void OnNewEventUnlocked(EventType type);
  void StopListeningForUnlock();

  std::shared_ptr<TaskState> _taskState;
  bool _pulsing = false;
  float _pulseTime = 0;
  engine::Event<>::Token _buttonToken = 0;
  engine::Event<>::Token _clickAreaToken = 0;
  engine::Event<UserData::Currency>::Token _offsetToken = 0;
  engine::Event<EventType>::Token _unlockToken = 0;
};

}  // namespace game
