#pragma once

#include "engine/scene/Component.h"

namespace game {

// Hands the image's material the rectangle of its sprite within the packed texture
// ("_UvRect": x min, y min, x max, y max as fractions of the texture), for shaders that sample
// the sprite's part only.
class SpritePackerUVConverter : public engine::Component {
 public:
  static constexpr const char* UvRectProperty = "_UvRect";

 protected:
  void OnStart() override;
};

}  // namespace game
