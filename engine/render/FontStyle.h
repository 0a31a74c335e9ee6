#pragma once

namespace engine {

// Bold and italic, as rich text switches them on and off.
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}
constexpr bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldItalic; }
constexpr bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldItalic; }

}  // namespace engine
