#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/ui/MiniLayoutGroup.h"

namespace game {

// The road of the map: pooled road pieces stacked from the top (off-map top, top road, first
// road, one piece per business, bottom road, off-map bottom) and the anchors inside them where
// the sites, the free bonus and the walking customers go.
class MapTower : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  ResourcesReferencePrefab _mapRoadTopResourcesReferencePrefab;
  ResourcesReferencePrefab _mapRoadBottomResourcesReferencePrefab;
  ResourcesReferencePrefab _leftMapRoadResourcesReferencePrefab;
  ResourcesReferencePrefab _rightMapRoadResourcesReferencePrefab;
  ResourcesReferencePrefab _outMapTopRoadPrefab;
  ResourcesReferencePrefab _outMapBottomRoadPrefab;
  ResourcesReferencePrefab _firstMapRoadPrefab;
  engine::Ref<MiniVerticalLayoutGroup> _mapVerticalLayoutGroup;

  void StepUp(int businessNum);
  float GetMapContentHeight() const;
  // World position of site i's anchor: site 0 takes the bottom-most; zero outside the anchors.
  engine::Vector3 GetBusinessRoadForkPos(int businessIndex);
  const std::vector<ObjectRef>& FreebonusPos();
  const std::vector<ObjectRef>& RightPathCorners();
  const std::vector<ObjectRef>& LeftPathCorners();
  // The transform a walking customer at path index `index` is sorted against; up tells whether
  // it goes behind (true) or in front of it. None for an index outside the path.
  engine::Ref<engine::Transform> GetCustomerDepthInfo(int index, const std::vector<ObjectRef>& movePath, bool& up) const;
  // Fills the character slots under the root with the special characters, in order.
  static void RefreshCharacter(engine::SceneObject& root);
  // Gives every spawned piece that still exists back to the object pool.
  void Recycle();

  // The first road followed by the business pieces, top to bottom.
  const std::vector<ObjectRef>& MapRoads() const { return _mapRoads; }
  const ObjectRef& BottomRoad() const { return _bottomRoad; }
  int BusinessNum() const { return _businessNum; }

  // Names of the anchors inside the road pieces.
  static constexpr const char* BusinessPosName = "BusinessPos";
  static constexpr const char* FreebonusPosName = "freebonusPos";
  static constexpr const char* RightCornerName = "RightRoadCornerPos";
  static constexpr const char* LeftCornerName = "LeftRoadCornerPos";

 private:
  ObjectRef SpawnPiece(const ResourcesReferencePrefab& prefab);
  float HeightOf(const ObjectRef& piece) const;
  std::vector<ObjectRef> GatherCorners(const char* ownName, const char* otherName) const;

  ObjectRef _outTopMap;
  ObjectRef _topRoad;
  ObjectRef _firstMapRoad;
  ObjectRef _bottomRoad;
  ObjectRef _outBottomMap;
  std::vector<ObjectRef> _mapRoads;
  ObjectRef _bottomRoadStage;
  ObjectRef _bottomLeftDoor;
  int _businessNum = 0;
  float _outOfMapHeight = 0.0f;
  engine::Ref<engine::RectTransform> _mapRoadRectTransform;

  std::vector<engine::Vector3> mapRoadPos;
  bool _mapRoadPosGathered = false;
  std::vector<ObjectRef> _FreebonusPos;
  bool _freebonusGathered = false;
  std::vector<ObjectRef> _leftPathCorners;
  bool _leftGathered = false;
  std::vector<ObjectRef> _rightPathCorners;
  bool _rightGathered = false;
};

}  // namespace game
