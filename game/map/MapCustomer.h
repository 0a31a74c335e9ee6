#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"

namespace game {

class MapCustomersPanel;

// A customer walking a road path corner by corner, sorted in depth among the sites it passes.
class MapCustomer : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using MoveFinished = std::function<void(MapCustomer&)>;

  static constexpr const char* LeftName = "Left_Customer_";
  static constexpr const char* RightName = "Right_Customer_";

  // Starts the walk from corner 0; a path of fewer than two corners ends it at once.
  void StepUp(MapCustomersPanel& panel, int id, const std::vector<ObjectRef>& pathCorner, float moveSpeed,
              MoveFinished moveFinished, bool left);
  int CurPathIndex() const { return _curPathIndex; }
  bool Moving() const { return _moveing; }
  bool MoveLeft() const { return _moveLeft; }
  int CustomerId() const { return _customerId; }

 protected:
  void OnUpdate() override;

 private:
  void ApplyWaypoint(int index);
  void SortInDepth(int index);
  void CrossOtherPath(int index, bool walkingRight);
  bool BeginSegment(int index);
  engine::Vector3 CornerPosition(int index) const;

  std::vector<ObjectRef> _moveCorner;
  bool _moveing = false;
  int _curPathIndex = -1;
  engine::Vector3 _curMoveBeginPos;
  engine::Vector3 _curMoveTargetPos;
  float _curPathLength = 0.0f;
  float _curPathDuraiton = 0.0f;
  float _moveSpeed = 0.0f;
  float _time = 0.0f;
  MoveFinished _moveFinished;
  engine::Ref<MapCustomersPanel> _panel;
  bool _moveLeft = false;
  int _customerId = 0;
};

}  // namespace game
