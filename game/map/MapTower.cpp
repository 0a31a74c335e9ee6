/*
 * Builds the road out of pooled pieces stacked from the top and answers where things stand along
 * it. StepUp has to run first: it spawns the pieces and notes the business count, the bottom
 * road's stage and door and the height that lies off the map. The anchor and corner lists are
 * gathered on the first request and kept, so a request made before StepUp would fix a list without
 * the road's anchors. Sites and paths count from the bottom, the reverse of the spawn order.
 */
#include "game/map/MapTower.h"

#include "game/core/DataManager.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/map/MapPool.h"
#include "game/core/TransformExtensions.h"
#include "game/map/BusinessItem.h"
#include "game/map/CharacterContainer.h"
#include "game/map/MapScreen.h"
#include "game/map/MapScreenBusinessPanel.h"

namespace game {
namespace {

// Business pieces alternate so that the bottom-most one always bends the same way.
bool IsRightPiece(int businessNum, int fromTop) { return (businessNum + fromTop) % 2 != 0; }

// A half turn about the vertical axis, which swaps a piece's left and right.
constexpr engine::Vector3 MirroredPiece{0.0f, 180.0f, 0.0f};

}  // namespace

// The result is empty when the prefab has no asset, so callers test it. The transform is reset
// because a pooled piece can still carry its last use, such as the half turn StepUp gives the left
// pieces.
MapTower::ObjectRef MapTower::SpawnPiece(const ResourcesReferencePrefab& prefab) {
  const ObjectRef source = prefab.asset();
  if (!source) {
    return {};
  }
  const ObjectRef piece = MapPool::Spawn(source, ObjectRef(&sceneObject()));
  if (piece) {
    engine::Ref<engine::Transform> transform = engine::Transform::Of(*piece);
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalEulerAngles(engine::Vector3::zero());
    transform->SetLocalScale(engine::Vector3::one());
  }
  return piece;
}

// A missing piece counts as zero, so StepUp can add the heights without a check.
float MapTower::HeightOf(const ObjectRef& piece) const {
  return piece ? engine::RectTransform::Of(*piece)->size().y : 0.0f;
}

void MapTower::StepUp(int businessNum) {
  _mapRoadRectTransform = engine::RectTransform::Of(sceneObject());
  _businessNum = businessNum;
  _mapRoads.clear();
  // The old children go at once, so none of them is left among the new pieces when the layout is
  // recomputed.
  TransformExtensions::DestroyImmediateAllChild(sceneObject());

  _outTopMap = SpawnPiece(_outMapTopRoadPrefab);
  _outOfMapHeight += HeightOf(_outTopMap);
  _topRoad = SpawnPiece(_mapRoadTopResourcesReferencePrefab);
  _firstMapRoad = SpawnPiece(_firstMapRoadPrefab);
  _mapRoads.push_back(_firstMapRoad);
  // With 3 businesses the sums 3, 4, 5 give right, left, right; with 2 the sums 2, 3 give left,
  // right. The last sum is 2 * businessNum - 1, which is odd, so the bottom-most piece is a right
  // one.
  for (int r = 0; r < businessNum; ++r) {
    const bool right = IsRightPiece(businessNum, r);
    ObjectRef piece = SpawnPiece(right ? _rightMapRoadResourcesReferencePrefab : _leftMapRoadResourcesReferencePrefab);
    if (piece && !right) {
      engine::Transform::Of(*piece)->SetLocalEulerAngles(MirroredPiece);
    }
    // An empty piece is stored too: business piece r stays at index r + 1, after the first road,
    // and code that walks the list tests each entry.
    _mapRoads.push_back(piece);
  }
  _bottomRoad = SpawnPiece(_mapRoadBottomResourcesReferencePrefab);
  if (_bottomRoad) {
    RefreshCharacter(*_bottomRoad);
    engine::Ref<engine::Transform> bottom = engine::Transform::Of(*_bottomRoad);
    const engine::Ref<engine::Transform> stage = bottom->Find("stage");
    const engine::Ref<engine::Transform> door = bottom->Find("Doors/LeftDoor");
    _bottomRoadStage = stage ? ObjectRef(&stage->sceneObject()) : nullptr;
    _bottomLeftDoor = door ? ObjectRef(&door->sceneObject()) : nullptr;
  }
  _outBottomMap = SpawnPiece(_outMapBottomRoadPrefab);
  _outOfMapHeight += HeightOf(_outBottomMap);
  if (_mapVerticalLayoutGroup) {
    _mapVerticalLayoutGroup->ReComposition(true);
  }
}

// The tower's height without the two off-map pieces: at 480 each, a tower 5000 high has 4040 of
// map.
float MapTower::GetMapContentHeight() const {
  return engine::RectTransform::Of(const_cast<engine::SceneObject&>(sceneObject()))->size().y - _outOfMapHeight;
}

// World positions are read once and kept, so the first call belongs after the pieces are laid out.
engine::Vector3 MapTower::GetBusinessRoadForkPos(int businessIndex) {
  if (!_mapRoadPosGathered) {
    _mapRoadPosGathered = true;
    std::vector<ObjectRef> anchors;
    TransformExtensions::GetChildsLikeNameInAllChilds(sceneObject(), BusinessPosName, anchors);
    for (const ObjectRef& anchor : anchors) {
      mapRoadPos.push_back(engine::Transform::Of(*anchor)->position());
    }
  }
  const int count = static_cast<int>(mapRoadPos.size());
  if (businessIndex < 0 || businessIndex >= count) {
    return engine::Vector3::zero();
  }
  // The anchors were gathered from the top down, so the index is turned round: of 5 anchors, site
  // 0 reads entry 4 and site 4 reads entry 0.
  return mapRoadPos[static_cast<std::size_t>(count - 1 - businessIndex)];
}

const std::vector<MapTower::ObjectRef>& MapTower::FreebonusPos() {
  if (!_freebonusGathered) {
    _freebonusGathered = true;
    if (_bottomRoad) {
      TransformExtensions::GetChildsLikeName(*_bottomRoad, FreebonusPosName, _FreebonusPos);
    }
    // Walked backwards to go on upwards from the bottom road; the first road, at index 0, comes
    // last.
    for (auto road = _mapRoads.rbegin(); road != _mapRoads.rend(); ++road) {
      if (*road) {
        TransformExtensions::GetChildsLikeName(**road, FreebonusPosName, _FreebonusPos);
      }
    }
    // The first road is listed once more, as the road has always listed it.
    if (_firstMapRoad) {
      TransformExtensions::GetChildsLikeName(*_firstMapRoad, FreebonusPosName, _FreebonusPos);
    }
  }
  return _FreebonusPos;
}

// Lists one side's corners from the bottom road up to the top road. With 3 businesses the top road
// is searched for ownName as well, with 4 for otherName.
std::vector<MapTower::ObjectRef> MapTower::GatherCorners(const char* ownName, const char* otherName) const {
  std::vector<ObjectRef> corners;
  if (_bottomRoad) {
    TransformExtensions::GetChildsLikeName(*_bottomRoad, ownName, corners);
  }
  for (auto road = _mapRoads.rbegin(); road != _mapRoads.rend(); ++road) {
    if (*road) {
      TransformExtensions::GetChildsLikeName(**road, ownName, corners);
    }
  }
  // The top road turns the other way when the number of businesses is even.
  if (_topRoad) {
    TransformExtensions::GetChildsLikeName(*_topRoad, _businessNum % 2 != 0 ? ownName : otherName, corners);
  }
  return corners;
}

const std::vector<MapTower::ObjectRef>& MapTower::RightPathCorners() {
  if (!_rightGathered) {
    _rightGathered = true;
    _rightPathCorners = GatherCorners(RightCornerName, LeftCornerName);
  }
  return _rightPathCorners;
}

const std::vector<MapTower::ObjectRef>& MapTower::LeftPathCorners() {
  if (!_leftGathered) {
    _leftGathered = true;
    _leftPathCorners = GatherCorners(LeftCornerName, RightCornerName);
  }
  return _leftPathCorners;
}

engine::Ref<engine::Transform> MapTower::GetCustomerDepthInfo(int index, const std::vector<ObjectRef>& movePath,
                                                               bool& up) const {
  const int length = static_cast<int>(movePath.size());
  // An index equal to the length is accepted: it stands for the stretch after the last corner.
  // When the index is refused, up keeps the caller's value.
  if (index < 0 || movePath.empty() || index > length) {
    return {};
  }
  up = true;
  const auto transformOf = [](const ObjectRef& object) {
    return object ? engine::Transform::Of(*object) : engine::Ref<engine::Transform>();
  };
  if (index == 0) {
    return transformOf(_bottomLeftDoor);
  }
  if (index <= 2) {
    return transformOf(_bottomRoadStage);
  }
  const MapScreen* screen = MapScreen::Current();
  const MapScreenBusinessPanel* panel = screen ? screen->MapScreenBusinessPanel().Get() : nullptr;
  if (!panel) {
    return {};
  }
  // With a path of 10 and 5 businesses, indices 3 to 6 give sites 0 to 3 with up false, and 7 to
  // 10 give the top site, 4, with up true.
  int site = _businessNum - 1;
  if (index < length - 3) {
    site = index - 3;
    up = false;
  }
  const engine::Ref<BusinessItem> item = panel->GetBusinessItemByIndex(site);
  return item ? engine::Transform::Of(item->sceneObject()) : engine::Ref<engine::Transform>();
}

void MapTower::RefreshCharacter(engine::SceneObject& root) {
  std::vector<engine::Ref<CharacterContainer>> containers;
  TransformExtensions::GetComponentsInAllChilds(root, containers);
  const std::vector<int>& specials = DataManager::Instance().GetSpecialCharacterIdList();
  // Containers and ids are paired by position; whichever list is longer has its surplus left
  // alone.
  for (std::size_t i = 0; i < containers.size() && i < specials.size(); ++i) {
    containers[i]->SetCharacterIcon(specials[i], false);
  }
}

void MapTower::Recycle() {
  const auto recycle = [](const ObjectRef& piece) {
    if (piece) {
      ObjectPoolExtensions::Recycle(piece);
    }
  };
  recycle(_outTopMap);
  recycle(_topRoad);
  // The first road is the first entry here, so it is not recycled by its own field as well, which
  // would hand it back twice.
  for (const ObjectRef& road : _mapRoads) {
    recycle(road);
  }
  recycle(_bottomRoad);
  recycle(_outBottomMap);
}

}  // namespace game
