/*
 * Turns rich text into placed boxes in three passes. Tokenize cuts the parsed spans into words,
 * runs of spaces, sprites and breaks and measures their widths, BreakLines gathers those tokens
 * into lines, and LayoutText places the lines by the anchor and joins neighbouring text into
 * items. Measure has to run on a line once its tokens are complete, since placing needs the
 * trimmed width and the tallest ascent. PreferredTextSize runs the same layout twice, so its
 * answer agrees with what LayoutText later places.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

namespace {

// The smallest unit a line can be built from: wrapping happens between tokens, never inside one.
// The width is measured once here and reused for wrapping, alignment and boxes.
struct Token {
  enum class Kind { Word, Space, Sprite, Break } kind;
  std::string text;
  int sprite = -1;
  std::optional<Color> color;
  int size = 0;
  float width = 0.0f;
  FontStyle style = FontStyle::Normal;
};

// The three metrics are maxima over the tokens, so mixed sizes share one baseline.
struct Line {
  std::vector<Token> tokens;
  float width = 0.0f;
  int ascent = 0;
  int descent = 0;
  int skip = 0;
};

// Rounds to whole pixels and never goes below 1, so a size of 0.3 still asks for a 1 pixel font.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

std::vector<Token> Tokenize(std::string_view text, const TextSettings& s) {
  std::vector<Token> tokens;
  for (RichTextSpan& span : ParseRichText(text, s.fontSize, s.richText)) {
    const int size = PixelSize(span.size);
    switch (span.kind) {
      case RichTextSpan::Kind::LineBreak:
        tokens.push_back({Token::Kind::Break, {}, -1, span.color, size, 0.0f, span.style});
        break;
      case RichTextSpan::Kind::Sprite: {
        float w = static_cast<float>(size);
        if (s.sprites) {
          // The sprite keeps its aspect ratio at the height of the text: a 40x20 rect at size 30
          // is 60 wide. Without a sheet, a known sprite or a positive height it stays a square.
          if (const auto sprite = s.sprites->Get(span.spriteIndex); sprite && sprite->rect.height > 0) {
            w = static_cast<float>(size) * sprite->rect.width / sprite->rect.height;
          }
        }
        tokens.push_back({Token::Kind::Sprite, {}, span.spriteIndex, span.color, size, w, span.style});
        break;
      }
      case RichTextSpan::Kind::Text: {
        const auto font = Font::Get(size, s.fontPath, span.style);
        std::size_t i = 0;
        while (i < span.text.size()) {
          const bool space = span.text[i] == ' ';
          std::size_t j = i;
          while (j < span.text.size() && (span.text[j] == ' ') == space) ++j;
          Token t{space ? Token::Kind::Space : Token::Kind::Word, span.text.substr(i, j - i), -1, span.color, size, 0.0f,
                  span.style};
          // With no font the token stays but takes no width, so the text still passes through the
          // layout.
          t.width = font ? font->MeasureWidth(t.text) : 0.0f;
          tokens.push_back(std::move(t));
          i = j;
        }
        break;
      }
    }
  }
  return tokens;
}

// Fills in the line's metrics and then cuts its trailing spaces. The spaces are counted before
// they go, so a line of spaces alone keeps its height.
void Measure(Line& line, int baseSize, const std::string& fontPath) {
  line.ascent = line.descent = line.skip = 0;
  auto account = [&](int size, FontStyle style) {
    if (const auto f = Font::Get(size, fontPath, style)) {
      line.ascent = std::max(line.ascent, f->ascent());
      line.descent = std::max(line.descent, f->descent());
      line.skip = std::max(line.skip, f->lineSkip());
    }
  };
  // A blank line, such as the one between two breaks, has no token to take a height from and uses
  // the base font.
  if (line.tokens.empty()) {
    account(baseSize, FontStyle::Normal);
  }
  for (const Token& t : line.tokens) {
    account(t.size, t.style);
  }
  // Trailing spaces would shift centred and right-aligned lines to the left.
  while (!line.tokens.empty() && line.tokens.back().kind == Token::Kind::Space) {
    line.width -= line.tokens.back().width;
    line.tokens.pop_back();
  }
}

std::vector<Line> BreakLines(const std::vector<Token>& tokens, const TextSettings& s, float width) {
  const bool wraps = s.wrap && width > 0.0f;
  std::vector<Line> lines(1);
  for (const Token& t : tokens) {
    Line* line = &lines.back();
    if (t.kind == Token::Kind::Break) {
      lines.emplace_back();
      continue;
    }
    if (t.kind == Token::Kind::Space && line->tokens.empty() && lines.size() > 1 && wraps) {
      continue;  // a wrapped line does not start with the space it broke at
    }
    // Spaces are exempt and may hang over the edge, because Measure trims them. A word on an empty
    // line is placed even when too wide, otherwise it would never find a line. The 0.01 absorbs
    // float error in the summed widths.
    if (wraps && t.kind != Token::Kind::Space && !line->tokens.empty() && line->width + t.width > width + 0.01f) {
      lines.emplace_back();
      line = &lines.back();
    }
    line->tokens.push_back(t);
    line->width += t.width;
  }
  const int baseSize = PixelSize(s.fontSize);
  for (Line& line : lines) {
    Measure(line, baseSize, s.fontPath);
  }
  return lines;
}

float LineHeight(const Line& line, float spacing) { return static_cast<float>(line.skip) * spacing; }

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& s, float width, float height) {
  TextLayoutResult result;
  if (text.empty()) {
    return result;
  }
  const std::vector<Line> lines = BreakLines(Tokenize(text, s), s, width);
  result.lineCount = static_cast<int>(lines.size());
  for (const Line& line : lines) {
    result.width = std::max(result.width, line.width);
    result.height += LineHeight(line, s.lineSpacing);
  }
  // The anchor's values run row by row, three to a row: 5 gives column 2 and row 1, so
  // right-aligned at middle height.
  const int column = static_cast<int>(s.alignment) % 3;
  const int row = static_cast<int>(s.alignment) / 3;
  // A block taller than the rectangle gets a negative start when centred or bottom-aligned and
  // sticks out at the top.
  float y = row == 0 ? 0.0f : row == 1 ? (height - result.height) * 0.5f : height - result.height;
  for (const Line& line : lines) {
    // With no width given, lines align against the widest one.
    const float room = width > 0.0f ? width : result.width;
    float x = column == 0 ? 0.0f : column == 1 ? (room - line.width) * 0.5f : room - line.width;
    const float baseline = y + static_cast<float>(line.ascent);
    for (const Token& t : line.tokens) {
      if (t.kind == Token::Kind::Sprite) {
        const float h = static_cast<float>(t.size);
        // 85% of the sprite stands above the baseline: at size 40 that is 34 pixels above and 6
        // below.
        result.items.push_back({{}, t.sprite, Rect(x, baseline - h * 0.85f, t.width, h), t.color, t.size});
      } else if (t.kind == Token::Kind::Word || t.kind == Token::Kind::Space) {
        const auto font = Font::Get(t.size, s.fontPath, t.style);
        const float ascent = font ? static_cast<float>(font->ascent()) : static_cast<float>(t.size);
        const float skip = font ? static_cast<float>(font->lineSkip()) : static_cast<float>(t.size);
        // The box comparisons make sure the token continues the last item directly and on the same
        // line; a sprite or a change of size, style or colour starts a new item.
        auto& items = result.items;
        // Words and spaces of one style on one line draw as one piece.
        if (!items.empty() && items.back().spriteIndex < 0 && items.back().fontSize == t.size &&
            items.back().style == t.style && items.back().color == t.color && std::fabs(items.back().box.xMax() - x) < 0.01f &&
            std::fabs(items.back().box.y - (baseline - ascent)) < 0.01f) {
          items.back().text += t.text;
          items.back().box.width += t.width;
        } else if (t.kind == Token::Kind::Word) {
          // Only a word opens an item. A space with nothing to join, such as one after a sprite,
          // just moves x on.
          items.push_back({t.text, -1, Rect(x, baseline - ascent, t.width, skip), t.color, t.size, t.style});
        }
      }
      x += t.width;
    }
    y += LineHeight(line, s.lineSpacing);
  }
  return result;
}

Vector2 PreferredTextSize(std::string_view text, const TextSettings& settings, float width) {
  TextSettings unwrapped = settings;
  unwrapped.wrap = false;
  // The heights passed here are 0 because they affect only positions, not the measured size.
  const float preferredWidth = LayoutText(text, unwrapped, 0.0f, 0.0f).width;
  const float preferredHeight = LayoutText(text, settings, width, 0.0f).height;
  return {preferredWidth, preferredHeight};
}

}  // namespace engine
