#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/FontStyle.h"

namespace engine {

// One styled piece of a rich text: plain text, a line break or an inline sprite.
struct RichTextSpan {
  enum class Kind { Text, LineBreak, Sprite };
  Kind kind = Kind::Text;
  std::string text;
  int spriteIndex = -1;
  std::optional<Color> color;  // none: the label's colour
  float size = 0.0f;           // pixel size of the font
  FontStyle style = FontStyle::Normal;
};

// Splits rich text into spans. Tags: <color=#rrggbb[aa]>...</color>, <size=N>, <size=N%>
// (of the base size) ...</size>, <b>...</b>, <i>...</i>, <sprite=N>, <br>; "\n" breaks the line. Tags nest. A tag
// that is malformed or unknown stays in the text as written, so a typo shows instead of
// silently eating words.
std::vector<RichTextSpan> ParseRichText(std::string_view text, float baseSize, bool richText = true);

}  // namespace engine
