/*
 * Turns the list of map businesses into a column of sites and keeps them in bottom-to-top order
 * for lookup by id or position. StepUp clears the old sites, clones a left or right template for
 * each business, sets it up at its fork in the road and finally lays the panel over the tower. The
 * tower must therefore be laid out before StepUp runs.
 */
#include "game/map/MapScreenBusinessPanel.h"

#include <algorithm>
#include <string>

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TransformExtensions.h"
#include "game/economy/Business.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTower.h"

namespace game {

void MapScreenBusinessPanel::StepUp(const std::vector<Business*>* businesses) {
  // A null list keeps the present sites, while an empty list removes them.
  if (businesses) {
    Clear();
    std::vector<engine::Ref<BusinessItem>> made;
    // Counts down so that the top site is cloned first. For three businesses the sites are made in
    // the order 2, 1, 0.
    for (int index = static_cast<int>(businesses->size()) - 1; index >= 0; --index) {
      // Sides alternate from the bottom: index 0 is Left, 1 is Right, 2 is Left again.
      const auto orientation = index % 2 == 0 ? BusinessItem::BusinessOrientation::Left
                                              : BusinessItem::BusinessOrientation::Right;
      if (engine::Ref<BusinessItem> item = AddMapBusinessItem((*businesses)[static_cast<std::size_t>(index)], orientation, index)) {
        made.push_back(item);
      }
    }
    // The reversed copy puts the bottom site back at position 0. A site that could not be made
    // leaves no gap, so a position equals the map index when all of them were made.
    _mapBusinessItems.insert(_mapBusinessItems.end(), made.rbegin(), made.rend());
  }
  MapTower* tower = _mapScreen ? _mapScreen->MapTower().Get() : nullptr;
  if (tower) {
    engine::Ref<engine::RectTransform> own = engine::RectTransform::Of(sceneObject());
    engine::Ref<engine::RectTransform> road = engine::RectTransform::Of(tower->sceneObject());
    // The sites' places come from the tower, so this panel has to share the tower's origin and
    // size.
    own->SetLocalPosition(road->localPosition());
    own->SetSize(road->size());
  }
}

engine::Ref<BusinessItem> MapScreenBusinessPanel::AddMapBusinessItem(Business* business,
                                                                     BusinessItem::BusinessOrientation orientation,
                                                                     int index) {
  if (!business || !_mapBusinessContainer) {
    return {};
  }
  const ResourcesReferencePrefab& prefab =
      orientation == BusinessItem::BusinessOrientation::Left ? _leftBusinessItemPrefab : _rightBusinessItemPrefab;
  const engine::Ref<engine::SceneObject> source = prefab.asset();
  const engine::Ref<engine::SceneObject> object = source ? engine::Templates::Clone(*source, _mapBusinessContainer) : nullptr;
  engine::Ref<BusinessItem> item = object ? object->GetComponent<BusinessItem>() : nullptr;
  // A template that is missing or carries no BusinessItem yields an empty reference, which StepUp
  // leaves out.
  if (!item) {
    return {};
  }
  object->SetName("BusinessItem_" + std::to_string(business->BusinessID()));
  item->BusinessIndexInMap = index;
  MapTower* tower = _mapScreen ? _mapScreen->MapTower().Get() : nullptr;
  // Without a tower the site is placed at the origin.
  item->SetupAsMapItem(*business, orientation, _mapScreen.Get(),
                       tower ? tower->GetBusinessRoadForkPos(index) : engine::Vector3::zero());
  item->SetCanvasOrderInLayer(index);
  item->InitMapBusinessWallFloor();
  return item;
}

engine::Ref<BusinessItem> MapScreenBusinessPanel::GetBusinessItem(int businessId) const {
  const auto it = std::find_if(_mapBusinessItems.begin(), _mapBusinessItems.end(),
                               [businessId](const engine::Ref<BusinessItem>& item) {
                                 // Empty references are passed over before the id is read.
                                 return item && item->GetBusinessItemId() == businessId;
                               });
  return it == _mapBusinessItems.end() ? nullptr : *it;
}

engine::Ref<BusinessItem> MapScreenBusinessPanel::GetBusinessItemByIndex(int index) const {
  // The size is cast to int so that a negative index is not compared as a huge unsigned number.
  if (index < 0 || index >= static_cast<int>(_mapBusinessItems.size())) {
    return {};
  }
  return _mapBusinessItems[static_cast<std::size_t>(index)];
}

void MapScreenBusinessPanel::Clear() {
  _mapBusinessItems.clear();
  if (_mapBusinessContainer) {
    // Destroys whatever is in the container, so objects that must outlive a rebuild do not belong
    // there.
    TransformExtensions::DestroyAllChild(*_mapBusinessContainer);
  }
}

}  // namespace game
