/*
 * Walks the text once, collecting plain characters in a pending string and turning tags into
 * changes of the current style. Colours and sizes are stacks and bold and italic are counts of
 * open tags, so nested tags fall back to the enclosing style when closed. Pending text gets its
 * style when it is flushed, so a tag that changes the style must flush first, or the text before
 * it would take the new look.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// 2^31: the first float past the largest int.
constexpr float kIntLimit = 2147483648.0f;

bool ParseNumber(std::string_view s, float& out) {
  if (s.empty()) {
    return false;
  }
  const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
  // The number must fill the whole string, so 12px is refused.
  return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

struct Style {
  std::optional<Color> color;
  float size;
  FontStyle face;
};

}  // namespace

std::vector<RichTextSpan> ParseRichText(std::string_view text, float baseSize, bool richText) {
  std::vector<RichTextSpan> spans;
  std::vector<std::optional<Color>> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;  // open tags
  std::string pending;
  auto current = [&]() {
    return Style{colors.empty() ? std::nullopt : colors.back(), sizes.empty() ? baseSize : sizes.back(),
                 MakeFontStyle(bold > 0, italic > 0)};
  };
  auto flush = [&]() {
    if (pending.empty()) {
      return;
    }
    const Style s = current();
    spans.push_back({RichTextSpan::Kind::Text, pending, -1, s.color, s.size, s.face});
    pending.clear();
  };
  auto lineBreak = [&]() {
    flush();
    const Style s = current();
    spans.push_back({RichTextSpan::Kind::LineBreak, {}, -1, s.color, s.size, s.face});
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      lineBreak();
      ++i;
      continue;
    }
    // Dropped so that a Windows line ending gives one break, not two.
    if (c == '\r') {
      ++i;
      continue;
    }
    if (c == '<' && richText) {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        if (tag == "br") {
          lineBreak();
        } else if (tag == "b" || tag == "i") {
          flush();
          ++(tag == "b" ? bold : italic);
        } else if (tag == "/b" || tag == "/i") {
          flush();
          int& open = tag == "/b" ? bold : italic;
          // Stops at zero, so a stray closing tag does not cancel the next opening one.
          open = std::max(0, open - 1);
        } else if (tag == "/color") {
          flush();
          if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
          flush();
          if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
          std::string_view value = tag.substr(6);
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
          }
          const auto color = Color::FromHex(value);
          // The # is required here in addition to a colour that FromHex can read; without it the
          // tag stays as text.
          if (color && !value.empty() && value.front() == '#') {
            flush();
            colors.push_back(color);
          } else {
            handled = false;
          }
        } else if (tag.starts_with("size=")) {
          std::string_view value = tag.substr(5);
          const bool percent = !value.empty() && value.back() == '%';
          if (percent) value.remove_suffix(1);
          float n = 0.0f;
          if (ParseNumber(value, n) && n >= 0.0f) {
            flush();
            // A percentage refers to the base size, not the enclosing tag: with a base of 40,
            // size=50% gives 20 even inside size=80.
            sizes.push_back(percent ? baseSize * n / 100.0f : n);
          } else {
            handled = false;
          }
        } else if (tag == "/voffset" || (tag.starts_with("voffset=") && tag.size() > 8)) {
          // A baseline shift of a line part: the layout keeps one baseline, so it is read and dropped.
        } else if (tag.starts_with("sprite=")) {
          float n = 0.0f;
          // Range first: casting a float outside int's range is undefined.
          if (ParseNumber(tag.substr(7), n) && n >= 0.0f && n < kIntLimit && n == std::floor(n)) {
            flush();
            const Style s = current();
            spans.push_back({RichTextSpan::Kind::Sprite, {}, static_cast<int>(n), s.color, s.size, s.face});
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // For a refused tag only the < is kept here and scanning goes on right after it, so in <x<b>
    // the <b> still takes effect.
    pending.push_back(c);
    ++i;
  }
  // Emits the text after the last tag or break; tags still open at the end simply apply up to
  // here.
  flush();
  return spans;
}

}  // namespace engine
