/*
 * Walks a customer along a list of corner objects at constant speed, one straight segment at a
 * time. StepUp stores the path and starts segment 0; each frame then moves the customer by elapsed
 * time and, at a segment's end, begins the next one or stops and calls the finish callback. Where
 * a segment starts, the customer is turned to its direction, placed beside a depth reference from
 * the tower and ordered among customers of the other path.
 */
#include "game/map/MapCustomer.h"

#include <algorithm>
#include <string>

#include "engine/app/Time.h"
#include "game/map/MapCustomersPanel.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTower.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

void MoveUnder(engine::Transform& transform, const ObjectRef& parent, std::size_t index) {
  transform.SetParent(parent, true);
  transform.SetSiblingIndex(index);
}

}  // namespace

// The index is not checked, so callers keep it inside the path. An empty corner reference gives
// the world origin.
engine::Vector3 MapCustomer::CornerPosition(int index) const {
  const ObjectRef& corner = _moveCorner[static_cast<std::size_t>(index)];
  return corner ? engine::Transform::Of(*corner)->position() : engine::Vector3::zero();
}

void MapCustomer::StepUp(MapCustomersPanel& panel, int id, const std::vector<ObjectRef>& pathCorner, float moveSpeed,
                         MoveFinished moveFinished, bool left) {
  _moveFinished = std::move(moveFinished);
  _panel = &panel;
  _customerId = id;
  _moveLeft = left;
  _moveCorner = pathCorner;
  _moveSpeed = moveSpeed;
  // The name is read as data: customers of the other side find this one in CrossOtherPath by its
  // prefix.
  sceneObject().SetName((left ? LeftName : RightName) + std::to_string(id));
  engine::Ref<engine::Transform> transform = engine::Transform::Of(sceneObject());
  transform->SetLocalScale(engine::Vector3::one());
  _curPathIndex = 0;
  _time = 0.0f;
  // BeginSegment needs a second corner and divides by the speed, so both cases end here. The
  // callback then runs before StepUp returns.
  if (_moveCorner.size() < 2 || _moveSpeed <= 0.0f) {
    // Nowhere to walk: the walk ends where it begins.
    _moveing = false;
    if (!_moveCorner.empty()) {
      transform->SetPosition(CornerPosition(0));
    }
    if (_moveFinished) {
      _moveFinished(*this);
    }
    return;
  }
  transform->SetPosition(CornerPosition(0));
  ApplyWaypoint(0);
  BeginSegment(0);
  _moveing = true;
}

// Returns false when no corner follows: with three corners, 0 and 1 start a segment and 2 does
// not. A segment of 2 units at speed 0.4 takes 5 seconds.
bool MapCustomer::BeginSegment(int index) {
  if (index + 1 >= static_cast<int>(_moveCorner.size())) {
    return false;
  }
  _curMoveBeginPos = CornerPosition(index);
  _curMoveTargetPos = CornerPosition(index + 1);
  _curPathLength = (_curMoveTargetPos - _curMoveBeginPos).magnitude();
  _curPathDuraiton = _curPathLength / _moveSpeed;
  return true;
}

void MapCustomer::OnUpdate() {
  if (!_moveing) {
    return;
  }
  _time += engine::Time::deltaTime();
  // The lerp does not clamp, so t is capped: at 5.1 of 5 seconds it is 1 and the customer stands
  // on the corner, not past it. A segment without length skips the division and ends in this
  // frame.
  const float t = _curPathDuraiton > 0.0f ? std::min(1.0f, _time / _curPathDuraiton) : 1.0f;
  engine::Ref<engine::Transform> transform = engine::Transform::Of(sceneObject());
  transform->SetPosition(engine::Vector3::LerpUnclamped(_curMoveBeginPos, _curMoveTargetPos, t));
  if (_time < _curPathDuraiton) {
    return;
  }
  ++_curPathIndex;
  ApplyWaypoint(_curPathIndex);
  _time = 0.0f;
  if (BeginSegment(_curPathIndex)) {
    transform->SetPosition(CornerPosition(_curPathIndex));
    return;
  }
  // Cleared before the callback, so Moving() is already false there and later frames leave the
  // customer where it stopped.
  _moveing = false;
  if (_moveFinished) {
    _moveFinished(*this);
  }
}

void MapCustomer::ApplyWaypoint(int index) {
  if (index < 0 || index + 1 >= static_cast<int>(_moveCorner.size())) {
    return;
  }
  const bool walkingRight = CornerPosition(index + 1).x > CornerPosition(index).x;
  engine::Transform::Of(sceneObject())->SetLocalScale(walkingRight ? engine::Vector3(-1, 1, 1) : engine::Vector3::one());
  // Sorting in depth may change the parent, and CrossOtherPath compares siblings under that
  // parent, so it has to come second.
  SortInDepth(index);
  CrossOtherPath(index, walkingRight);
}

void MapCustomer::SortInDepth(int index) {
  MapScreen* screen = MapScreen::Current();
  MapTower* tower = screen ? screen->MapTower().Get() : nullptr;
  if (!tower || !_panel) {
    return;
  }
  bool up = true;
  const engine::Ref<engine::Transform> reference = tower->GetCustomerDepthInfo(index, _moveCorner, up);
  const ObjectRef referenceParent = reference ? reference->sceneObject().parent() : nullptr;
  if (!referenceParent) {
    return;
  }
  engine::Ref<engine::Transform> self = engine::Transform::Of(sceneObject());
  // The customer leaves for the panel before the index is read, so its own slot does not count.
  // With the customer at 2 and the reference at 5 under one parent, the reference drops to 4;
  // inserting at 4 then puts the customer directly before it, and 5 directly after it.
  self->SetParent(ObjectRef(&_panel->sceneObject()), true);
  const std::size_t s = reference->GetSiblingIndex();
  MoveUnder(*self, referenceParent, up ? s : s + 1);
}

void MapCustomer::CrossOtherPath(int index, bool walkingRight) {
  engine::Ref<engine::Transform> self = engine::Transform::Of(sceneObject());
  const ObjectRef parent = sceneObject().parent();
  if (!parent) {
    return;
  }
  const char* other = _moveLeft ? RightName : LeftName;
  const int own = static_cast<int>(self->GetSiblingIndex());
  // Both bounds start at the customer's own place, so with nobody from the other path on this
  // segment the order stays unchanged.
  int smallest = own;
  int largest = own;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    const ObjectRef child = parent->GetChild(i);
    if (!child || child->name().find(other) == std::string::npos) {
      continue;
    }
    const engine::Ref<MapCustomer> customer = child->GetComponent<MapCustomer>();
    if (customer && customer->CurPathIndex() != index) {
      continue;
    }
    smallest = std::min(smallest, static_cast<int>(i));
    largest = std::max(largest, static_cast<int>(i));
  }
  // Customers of the two paths on one segment overlap in a fixed order by their direction.
  const bool takeSmallest = _moveLeft == walkingRight;
  // A left customer walking right takes the smallest index: from 7, with others at 4 and 9, it
  // goes to 4 and stands before both. A right customer walking right goes to 9, behind both.
  const int chosen = takeSmallest ? smallest : largest;
  if (chosen != own) {
    self->SetSiblingIndex(static_cast<std::size_t>(chosen));
  }
}

}  // namespace game
