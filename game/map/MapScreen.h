/*
 * Declares the map screen as the meeting point of the map's panels: they are held as references,
 * exposed through accessors and told about changes through events. Initialize fills the panels,
 * while the register and unregister pair brackets the time in which outside events are heard. The
 * private pointer and tokens carry the subscriptions from one to the other.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScrollViewAutoScroll.h"

namespace game {

// Forward declarations suffice for the references and signatures below; code that calls into a
// panel includes that panel's header.
class Business;
class IUpgradeable;
class MapCustomersPanel;
class MapNotificationsPanel;
class MapStagePanel;
class MapScreenBusinessPanel;
class MapTower;
class MultiButton;
class UserData;

// The main screen: a vertical scroll view over the road of business sites.
class MapScreen : public ScreenBase {
 public:
  // The type is written with ::game:: because an accessor below has the same name, and inside the
  // class the plain name would mean that member.
  engine::Ref<::game::MapScreenBusinessPanel> _mapScreenBusinessPanel;
  engine::Ref<::game::MapTower> _mapTower;
  engine::Ref<engine::RectTransform> _mapContent;
  engine::Ref<::game::MapNotificationsPanel> _mapNotificationsPanel;
  engine::Ref<::game::ScrollViewAutoScroll> _mapScrollViewAutoScroll;
  engine::Ref<::game::MapCustomersPanel> _mapCustomersPanel;
  engine::Ref<::game::MapStagePanel> _mapStagePanel;
  // Shown or hidden with the full-screen mode besides the arrows.
  engine::Ref<engine::SceneObject> _goalDisplayView;
  engine::Ref<MultiButton> _multiButButton;

  // Raised by OnBusinessProductionCompleted with the business passed to it.
  engine::Event<Business&> OnBusinessProductionCompletedCallback;
  // Raised on scroll movement; a listener keeps its token and removes itself before it goes, as
  // the notifications panel does.
  engine::Event<> onScrollMap;

  // The map screen built last; none before the first build.
  static MapScreen* Current();

  void Initialize() override;
  void OnScreenEnter() override;
  void RegisterCallback() override;
  void UnRegisterCallback() override;

  const engine::Ref<::game::MapTower>& MapTower() const { return _mapTower; }
  const engine::Ref<::game::MapScreenBusinessPanel>& MapScreenBusinessPanel() const { return _mapScreenBusinessPanel; }
  const engine::Ref<::game::MapNotificationsPanel>& MapNotificationsPanel() const { return _mapNotificationsPanel; }
  const engine::Ref<::game::ScrollViewAutoScroll>& MapScrollViewAutoScroll() const { return _mapScrollViewAutoScroll; }
  const engine::Ref<::game::MapCustomersPanel>& MapCustomersPanel() const { return _mapCustomersPanel; }
  const engine::Ref<::game::MapStagePanel>& MapStagePanel() const { return _mapStagePanel; }

  void SetFullScreen(bool value);
  void HandleScroll(engine::Vector2 position);
  void OnBusinessProductionCompleted(Business& business);
  void ReScrollViewToBusinessImmediately(int businessId);
  void StepupBusinessDisplay();
  void OnUpgradeableUnlocked(IUpgradeable& upgradeable);
  void OnTradeStateUpdate(bool available);

 private:
  engine::Routine DelayTryShowNewGoalDialog();

  // Set on the first entry and not reset, so a screen object makes the goal offer once.
  bool _hasTryShowNewGoalDialog = false;
  // Not owned. It is compared with the current player data before use and is null outside the
  // registered period.
  UserData* _callbackUser = nullptr;
  // Valid for the player data in _callbackUser, on which it was issued.
  engine::Event<IUpgradeable&>::Token _unlockedToken = 0;
  engine::Event<bool>::Token _tradeToken = 0;
};

}  // namespace game
