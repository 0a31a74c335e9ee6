#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class SpriteSheet;

struct TextSettings {
  float fontSize = 36.0f;
  std::string fontPath = Font::kDefaultPath;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;  // share of the face's line height
  const SpriteSheet* sprites = nullptr;  // for <sprite=N>
};

// Placed pieces of a laid-out text. Boxes are in pixels from the rectangle's top left, y down.
struct TextLayoutResult {
  struct Item {
    std::string text;      // empty for a sprite
    int spriteIndex = -1;  // -1 for text
    Rect box;
    std::optional<Color> color;
    int fontSize = 0;
    FontStyle style = FontStyle::Normal;
  };
  std::vector<Item> items;
  int lineCount = 0;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
};

// Lays rich text out in a width: words wrap at spaces (a word wider than the line overflows
// alone on its line), lines align by the anchor, and the block sits in the rectangle's height
// by the anchor's vertical part. A width of 0 or less, or wrap off, never wraps.
TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, float width, float height);

// Width without wrapping and height when wrapped in the given width: what a fitter asks.
Vector2 PreferredTextSize(std::string_view text, const TextSettings& settings, float width);

}  // namespace engine
