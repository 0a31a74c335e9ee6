#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// A region of a texture. The rectangle is in texture pixels from the top left; the border
// (left, bottom, right, top, in pixels) marks the fixed edges a sliced image keeps unstretched.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float borderLeft = 0.0f;
  float borderBottom = 0.0f;
  float borderRight = 0.0f;
  float borderTop = 0.0f;
  // Pixels per world unit, for sprites placed in the world rather than on a canvas.
  float pixelsPerUnit = 100.0f;

  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
  // The rectangle as texture coordinates (0..1, v down).
  Rect uv() const;
  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<const Texture>& texture);
};

}  // namespace engine
