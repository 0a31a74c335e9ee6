#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;
class Texture;

// A laid-out text ready to draw: it lays out again, and rasterizes its pieces again, only
// when the text, the settings or the rectangle change.
class TextBlock {
 public:
  // True when the layout changed.
  bool Update(std::string_view text, const TextSettings& settings, float width, float height);
  const TextLayoutResult& layout() const { return layout_; }

  // Draws into a rectangle of a local space (x right, y up) mapped to device pixels.
  void Draw(Renderer& renderer, const Matrix4x4& localToDevice, const Rect& localRect, const Color& color);

 private:
  std::string text_;
  TextSettings settings_;
  float width_ = -1.0f;
  float height_ = -1.0f;
  TextLayoutResult layout_;
  std::vector<std::shared_ptr<Texture>> pieces_;
};

}  // namespace engine
