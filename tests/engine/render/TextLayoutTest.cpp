/*
 * Checks where LayoutText puts each run of text and what size PreferredTextSize reports. Expected
 * values are computed from the same Font objects instead of fixed numbers, so they follow the
 * font's real metrics. Item boxes are relative to the layout rectangle's top left corner, with y
 * growing downwards.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

using namespace engine;

namespace {

TextSettings Settings(TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true) {
  TextSettings s;
  s.fontSize = 20.0f;
  s.alignment = anchor;
  s.wrap = wrap;
  return s;
}

// Measures with the regular face at 20, the size that Settings uses; the two must change together.
float W(std::string_view text) { return Font::Get(20)->MeasureWidth(text); }

TEST(TextLayout, WrapsAtSpacesWithinWidth) {
  const float width = W("aaaa bbbb") - 1.0f;  // one pixel too narrow for both words
  const auto r = LayoutText("aaaa bbbb cc", Settings(), width, 200.0f);
  ASSERT_EQ(r.lineCount, 2);
  ASSERT_EQ(r.items.size(), 2u);
  // The space at the break belongs to neither line, while the one inside "bbbb cc" stays within a
  // single item.
  EXPECT_EQ(r.items[0].text, "aaaa");
  EXPECT_EQ(r.items[1].text, "bbbb cc");
  EXPECT_FLOAT_EQ(r.items[1].box.x, 0.0f);
  const float skip = static_cast<float>(Font::Get(20)->lineSkip());
  EXPECT_FLOAT_EQ(r.items[1].box.y, skip);
  EXPECT_FLOAT_EQ(r.height, 2.0f * skip);
  EXPECT_LE(r.width, width);
}

TEST(TextLayout, NoWrapKeepsOneLineAndLongWordOverflows) {
  const auto unwrapped = LayoutText("aaaa bbbb cc", Settings(TextAnchor::UpperLeft, false), 10.0f, 100.0f);
  EXPECT_EQ(unwrapped.lineCount, 1);
  // Without a space there is nowhere to break, so the word stays whole and runs past the 10 px
  // limit.
  const auto longWord = LayoutText("abcdefghij", Settings(), 10.0f, 100.0f);
  EXPECT_EQ(longWord.lineCount, 1);
  EXPECT_GT(longWord.width, 10.0f);
}

TEST(TextLayout, AlignmentPlacesLinesAndBlock) {
  const float w = W("ab");
  const float skip = static_cast<float>(Font::Get(20)->lineSkip());
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0.0f, 0.0f},
      {TextAnchor::MiddleCenter, (200.0f - w) / 2.0f, (100.0f - skip) / 2.0f},
      {TextAnchor::LowerRight, 200.0f - w, 100.0f - skip},
  };
  for (const Case& c : cases) {
    const auto r = LayoutText("ab", Settings(c.anchor), 200.0f, 100.0f);
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_NEAR(r.items[0].box.x, c.x, 0.01f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(r.items[0].box.y, c.y, 0.01f) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, LineBreaksSizesAndSprites) {
  const auto r = LayoutText("a\n<size=40>b</size><sprite=2>c", Settings(), 500.0f, 500.0f);
  EXPECT_EQ(r.lineCount, 2);
  // The line break moves the text down but leaves no item, so the four are "a", "b", the sprite
  // and "c".
  ASSERT_EQ(r.items.size(), 4u);
  EXPECT_EQ(r.items[1].fontSize, 40);
  EXPECT_EQ(r.items[2].spriteIndex, 2);
  EXPECT_FLOAT_EQ(r.items[2].box.x, r.items[1].box.xMax());
  // The second line is as tall as its larger face, and the small "c" shares its baseline.
  const auto big = Font::Get(40);
  const auto small = Font::Get(20);
  EXPECT_FLOAT_EQ(r.height, static_cast<float>(small->lineSkip() + big->lineSkip()));
  // A baseline is the top of a box plus its face's ascent. With ascents of 36 and 18, say, the box
  // of "c" would start 18 lower than that of "b".
  EXPECT_FLOAT_EQ(r.items[3].box.y + static_cast<float>(small->ascent()), r.items[1].box.y + static_cast<float>(big->ascent()));
}

TEST(TextLayout, StyledRunsMeasureWithTheirFaceAndStayApart) {
  const auto r = LayoutText("ab <b>ab</b> <i>ab</i>", Settings(TextAnchor::UpperLeft, false), 0.0f, 100.0f);
  // The lone space between the bold and italic runs yields no item. The width of 0 has no effect
  // because wrapping is off.
  ASSERT_EQ(r.items.size(), 3u);
  EXPECT_EQ(r.items[0].style, FontStyle::Normal);
  EXPECT_EQ(r.items[1].style, FontStyle::Bold);
  EXPECT_EQ(r.items[2].style, FontStyle::Italic);
  EXPECT_EQ(r.items[1].text, "ab");
  EXPECT_FLOAT_EQ(r.items[1].box.width, Font::Get(20, Font::kDefaultPath, FontStyle::Bold)->MeasureWidth("ab"));
  // Bold must differ from the regular width, or the check above would also pass with the wrong
  // face.
  EXPECT_GT(r.items[1].box.width, W("ab"));
}

TEST(TextLayout, PreferredSize) {
  const float skip = static_cast<float>(Font::Get(20)->lineSkip());
  const Vector2 one = PreferredTextSize("aaaa bbbb", Settings(), 1000.0f);
  EXPECT_NEAR(one.x, W("aaaa bbbb"), 1.0f);
  EXPECT_FLOAT_EQ(one.y, skip);
  const Vector2 narrow = PreferredTextSize("aaaa bbbb", Settings(), W("aaaa"));
  EXPECT_FLOAT_EQ(narrow.y, 2.0f * skip);
  // Empty text takes no height at all, not that of one blank line.
  EXPECT_EQ(PreferredTextSize("", Settings(), 100.0f).y, 0.0f);
}

}  // namespace
