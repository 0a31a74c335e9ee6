/*
 * Works out which registered markers lie nearest above and below the visible band of the map and
 * shows an arrow for each side that has one. Adding, removing and scrolling lead to the same
 * recalculation, which stores the two winning keys. An arrow press looks its key up again and
 * scrolls to that marker's target. The marker map and the registration list must hold the same
 * keys.
 */
#include "game/map/MapNotificationsPanel.h"

#include <algorithm>
#include <limits>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Screen.h"
#include "game/map/MapScreen.h"
#include "game/ui/ScrollViewAutoScroll.h"

namespace game {

// Positive when the pin is below the band; panelHeight must not be zero. With a panel that fills a
// 1920 pixel screen the shift is -480 / 1920 = -0.25, so a pin at -960 gives y = -0.5 and a result
// of 0.5 - 0.25 = 0.25, while a pin at 0 gives -0.25.
float MapNotificationsPanel::BelowDistance(float pinY, float panelBottom, float panelHeight, float screenHeight) {
  // The panel's top in pixels from the screen's top, as its screen rectangle counts it.
  const float panelMinY = screenHeight - (panelBottom + panelHeight);
  const float y = (pinY - panelMinY) / panelHeight;
  const float offset = -BandOffsetPixels / screenHeight;
  return -y + offset;
}

// The counterpart at the upper edge, positive above the band. On the same 1920 pixel screen the
// edge is 1 - 0.25 = 0.75, so a pin at 1920 gives 0.25 and one at 1440 gives 0.
float MapNotificationsPanel::AboveDistance(float pinY, float panelBottom, float panelHeight, float screenHeight) {
  const float panelMinY = screenHeight - (panelBottom + panelHeight);
  const float y = (pinY - panelMinY) / panelHeight;
  const float offset = -BandOffsetPixels / screenHeight;
  return y - (1 + offset);
}

void MapNotificationsPanel::AddNotification(Key notificationData, const engine::Ref<engine::SceneObject>& scrollTo,
                                            const engine::Ref<engine::RectTransform>& pinTo) {
  // Null means "no marker" in the closest keys, so it cannot serve as a key.
  if (!notificationData || _mapNotifications.contains(notificationData)) {
    return;
  }
  MapNotification marker;
  marker.notificationData = notificationData;
  marker.scrollTo = scrollTo;
  // Without a pin the target's own rectangle is measured. With neither, the Refresh below drops
  // the marker again at once.
  marker.pinTo = pinTo ? pinTo : (scrollTo ? engine::RectTransform::Of(*scrollTo) : nullptr);
  _mapNotifications.emplace(notificationData, marker);
  _order.push_back(notificationData);
  Refresh();
}

void MapNotificationsPanel::RemoveNotification(Key notificationData) {
  if (_mapNotifications.erase(notificationData) == 0) {
    return;
  }
  // Refresh looks up every listed key with at(), which throws for a key missing from the map.
  std::erase(_order, notificationData);
  Refresh();
}

const MapNotificationsPanel::MapNotification* MapNotificationsPanel::Find(Key key) const {
  const auto it = key ? _mapNotifications.find(key) : _mapNotifications.end();
  return it == _mapNotifications.end() ? nullptr : &it->second;
}

void MapNotificationsPanel::Refresh() {
  _closestAbove = nullptr;
  _closestBelow = nullptr;
  const engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(sceneObject());
  const float screenHeight = static_cast<float>(engine::Screen::height());
  float panelBottom = std::numeric_limits<float>::max();
  float panelTop = std::numeric_limits<float>::lowest();
  for (const engine::Vector3& corner : rect->GetWorldCorners()) {
    const float y = engine::CanvasSpace::WorldToScreenPoint(sceneObject(), corner).y;
    panelBottom = std::min(panelBottom, y);
    panelTop = std::max(panelTop, y);
  }
  const float panelHeight = panelTop - panelBottom;
  float bestBelow = std::numeric_limits<float>::max();
  float bestAbove = std::numeric_limits<float>::max();
  _notifcationDataToTrim.clear();
  // Walking the list instead of the hash map keeps the result stable: with the strict comparisons
  // below, the marker registered first wins a tie.
  for (const Key key : _order) {
    const MapNotification& marker = _mapNotifications.at(key);
    if (!marker.scrollTo || !marker.pinTo) {
      _notifcationDataToTrim.push_back(key);
      continue;
    }
    // A panel without height would make the distances divide by zero. Markers without a target are
    // still dropped, and both arrows end up hidden.
    if (panelHeight <= 0.0f) {
      continue;
    }
    const engine::Transform& pin = *marker.pinTo;
    const float pinY = engine::CanvasSpace::WorldToScreenPoint(pin.sceneObject(), pin.position()).y;
    const float below = BelowDistance(pinY, panelBottom, panelHeight, screenHeight);
    if (below > 0 && below < bestBelow) {
      bestBelow = below;
      _closestBelow = key;
    }
    const float above = AboveDistance(pinY, panelBottom, panelHeight, screenHeight);
    if (above > 0 && above < bestAbove) {
      bestAbove = above;
      _closestAbove = key;
    }
  }
  // Erased after the loop, because erasing from _order while walking it would invalidate the
  // iteration.
  for (const Key key : _notifcationDataToTrim) {
    _mapNotifications.erase(key);
    std::erase(_order, key);
  }
  if (_upArrow) {
    _upArrow->sceneObject().SetActive(_closestAbove != nullptr);
  }
  if (_downArrow) {
    _downArrow->sceneObject().SetActive(_closestBelow != nullptr);
  }
}

void MapNotificationsPanel::ScrollTo(Key key) {
  const MapNotification* marker = Find(key);
  ScrollViewAutoScroll* scroll = _mapScreen ? _mapScreen->MapScrollViewAutoScroll().Get() : nullptr;
  if (marker && marker->scrollTo && scroll) {
    scroll->ScrollToFrame(*marker->scrollTo);
  }
}

void MapNotificationsPanel::HandlePressUpArrow() { ScrollTo(_closestAbove); }
void MapNotificationsPanel::HandlePressDownArrow() { ScrollTo(_closestBelow); }

void MapNotificationsPanel::OnStart() {
  engine::Ref<MapNotificationsPanel> self(this);
  if (_mapScreen) {
    _scrollToken = _mapScreen->onScrollMap.Add([self] {
      if (self) {
        self->Refresh();
      }
    });
  }
  if (_upArrow) {
    // Clearing first keeps one press from running the handler twice; it also drops handlers added
    // elsewhere before the start.
    _upArrow->onClick.Clear();
    _upArrow->onClick.Add([self] {
      if (self) {
        self->HandlePressUpArrow();
      }
    });
  }
  if (_downArrow) {
    _downArrow->onClick.Clear();
    _downArrow->onClick.Add([self] {
      if (self) {
        self->HandlePressDownArrow();
      }
    });
  }
  Refresh();
}

void MapNotificationsPanel::OnDestroy() {
  if (_mapScreen) {
    _mapScreen->onScrollMap.Remove(_scrollToken);
  }
}

}  // namespace game
