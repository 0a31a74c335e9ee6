#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/map/BusinessItem.h"

namespace game {

class Business;
class MapScreen;

// The sites of the map, one per map business; index 0 is the bottom site.
class MapScreenBusinessPanel : public engine::Component {
 public:
  ResourcesReferencePrefab _leftBusinessItemPrefab;
  ResourcesReferencePrefab _rightBusinessItemPrefab;
  engine::Ref<MapScreen> _mapScreen;
  engine::Ref<engine::SceneObject> _mapBusinessContainer;

  // Builds the sites of the list (the top site first among the container's children) and takes
  // the tower's place and size; without a list it keeps the sites and only re-aligns.
  void StepUp(const std::vector<Business*>* businesses);
  engine::Ref<BusinessItem> GetBusinessItem(int businessId) const;
  engine::Ref<BusinessItem> GetBusinessItemByIndex(int index) const;
  const std::vector<engine::Ref<BusinessItem>>& GetBusinessItemsInMap() const { return _mapBusinessItems; }
  void Clear();

 private:
  engine::Ref<BusinessItem> AddMapBusinessItem(Business* business, BusinessItem::BusinessOrientation orientation,
                                               int index);

  std::vector<engine::Ref<BusinessItem>> _mapBusinessItems;
};

}  // namespace game
