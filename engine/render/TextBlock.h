#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;
class Texture;

// A laid-out text ready to draw: it lays out again only when the text, the settings or the
// rectangle change, and rasterizes only the pieces in sight, keeping them while they stay so.
class TextBlock {
 public:
  // A copy drawn first, moved by an offset (x right, y up) and in its own colour.
  struct Shadow {
    Vector2 offset;
    Color color;
  };
  // A piece wider than this is rasterized only around the part in sight.
  static constexpr float kMaxPieceWidth = 4096.0f;

  // True when the layout changed.
  bool Update(std::string_view text, const TextSettings& settings, float width, float height);
  const TextLayoutResult& layout() const { return layout_; }

  // Draws into a rectangle of a local space (x right, y up) mapped to device pixels, as much as
  // lies both in the rectangle and in the visible device rectangle (and the target): lines
  // wholly outside are neither drawn nor rasterized, and pieces that were not drawn are let go.
  void Draw(Renderer& renderer, const Matrix4x4& localToDevice, const Rect& localRect, const Color& color,
            const Rect& visible, const std::optional<Shadow>& shadow = std::nullopt);

  // Rasterized pieces kept, and the bytes of their pixels.
  std::size_t textureCount() const { return live_.size(); }
  std::size_t textureBytes() const;

 private:
  // The rasterized part of one laid-out item: its text bytes [begin, end), starting `offset`
  // pixels from the item's left.
  struct Piece {
    std::shared_ptr<Texture> texture;
    std::size_t begin = 0;
    std::size_t end = 0;
    float offset = 0.0f;
    bool used = false;
  };
  // The piece of an item showing at least its pixels [from, to) from its left; null when the
  // font is missing or the text draws nothing.
  const Piece* PieceFor(std::size_t item, float from, float to);
  void Release(std::size_t item);

  std::string text_;
  TextSettings settings_;
  float width_ = -1.0f;
  float height_ = -1.0f;
  TextLayoutResult layout_;
  std::vector<Piece> pieces_;      // by item
  std::vector<std::size_t> live_;  // the items with a texture
};

}  // namespace engine
