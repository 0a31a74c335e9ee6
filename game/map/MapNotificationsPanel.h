#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class MapScreen;

// The up and down arrows that point to the nearest marker above or below the visible band of the
// map and scroll to it when pressed.
class MapNotificationsPanel : public engine::Component {
 public:
  // A key is any object's address: the collect button of a site, the free bonus's key.
  using Key = const void*;
  struct MapNotification {
    Key notificationData = nullptr;
    engine::Ref<engine::SceneObject> scrollTo;
    engine::Ref<engine::RectTransform> pinTo;
  };

  // The visible band is the screen shifted this many pixels down.
  static constexpr float BandOffsetPixels = 480.0f;

  engine::Ref<MapScreen> _mapScreen;
  engine::Ref<UIButtonPro> _upArrow;
  engine::Ref<UIButtonPro> _downArrow;

  // A key that is already registered keeps its marker.
  void AddNotification(Key notificationData, const engine::Ref<engine::SceneObject>& scrollTo,
                       const engine::Ref<engine::RectTransform>& pinTo = {});
  void RemoveNotification(Key notificationData);
  bool IsNotificationRegistered(Key notificationData) const { return _mapNotifications.contains(notificationData); }
  void Refresh();
  void HandlePressUpArrow();
  void HandlePressDownArrow();

  const MapNotification* ClosestAbove() const { return Find(_closestAbove); }
  const MapNotification* ClosestBelow() const { return Find(_closestBelow); }

  // Where a pin's screen height (pixels from the bottom) lies against the band of a panel whose
  // screen rectangle runs from panelBottom to panelBottom + panelHeight on a screen screenHeight
  // pixels high: below (< 0), inside (0) or above (> 0), with its distance.
  static float BelowDistance(float pinY, float panelBottom, float panelHeight, float screenHeight);
  static float AboveDistance(float pinY, float panelBottom, float panelHeight, float screenHeight);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  const MapNotification* Find(Key key) const;
  void ScrollTo(Key key);

  std::unordered_map<Key, MapNotification> _mapNotifications;
  std::vector<Key> _order;
  Key _closestAbove = nullptr;
  Key _closestBelow = nullptr;
  std::vector<Key> _notifcationDataToTrim;
  std::uint64_t _scrollToken = 0;
};

}  // namespace game
