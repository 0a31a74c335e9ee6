#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The wall and floor piece behind a site, coloured per business.
class MapBusinessWallFloorItem : public engine::Component {
 public:
  engine::Ref<engine::Image> _leftWallImage;
  engine::Ref<engine::Image> _rightWallImage;
  engine::Ref<engine::Image> _floorImage;

  // A mirrored piece swaps the two wall colours and lies on the other side of the middle, drawn
  // as plain rectangles rather than turned about its vertical axis.
  void RefreshWallFloor(int businessId, bool isMirror);

 private:
  void LayOut(bool isMirror);

  std::array<float, 3> _unmirroredX{};
  bool _unmirroredKnown = false;
};

}  // namespace game
