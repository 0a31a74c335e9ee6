/*
 * Feeds short markup strings to ParseRichText and checks the flat list of spans that comes back.
 * Tags that parse either change the state carried by later spans or become spans themselves, while
 * those that don't parse must survive letter for letter as text. The tests share no state.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

using namespace engine;
using Kind = RichTextSpan::Kind;

TEST(RichText, ColorSizeSpriteAndBreaks) {
  // The 50% is taken of the 40 passed in, so "e" gets 20. The newline and the br tag both become
  // LineBreak spans, which brings the count to nine.
  const auto spans = ParseRichText("a<color=#ff0000>b<size=20>c</size></color><sprite=3>\nd<size=50%>e<br>f", 40.0f);
  ASSERT_EQ(spans.size(), 9u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_FALSE(spans[0].color.has_value());
  EXPECT_FLOAT_EQ(spans[0].size, 40.0f);
  EXPECT_EQ(spans[1].text, "b");
  EXPECT_EQ(spans[1].color->R8(), 255);
  EXPECT_EQ(spans[2].text, "c");
  EXPECT_FLOAT_EQ(spans[2].size, 20.0f);
  EXPECT_TRUE(spans[2].color.has_value());
  EXPECT_EQ(spans[3].kind, Kind::Sprite);
  EXPECT_EQ(spans[3].spriteIndex, 3);
  EXPECT_FALSE(spans[3].color.has_value());
  EXPECT_EQ(spans[4].kind, Kind::LineBreak);
  EXPECT_EQ(spans[5].text, "d");
  EXPECT_EQ(spans[6].text, "e");
  EXPECT_FLOAT_EQ(spans[6].size, 20.0f);
  EXPECT_EQ(spans[7].kind, Kind::LineBreak);
  EXPECT_EQ(spans[8].text, "f");
}

TEST(RichText, MalformedOrUnknownTagsStayAsText) {
  for (const char* text : {"<color=red>x", "<size=abc>x", "<sprite=-1>x", "<u>x", "a < b", "<sprite=1.5>x"}) {
    const auto spans = ParseRichText(text, 10.0f);
    ASSERT_EQ(spans.size(), 1u) << text;
    EXPECT_EQ(spans[0].text, text);
  }
}

TEST(RichText, SpriteIndicesOutsideTheIntRangeStayAsText) {
  for (const char* text : {"<sprite=1e10>", "<sprite=2147483648>", "<sprite=3e38>", "<sprite=inf>", "<sprite=nan>"}) {
    const auto spans = ParseRichText(text, 10.0f);
    ASSERT_EQ(spans.size(), 1u) << text;
    EXPECT_EQ(spans[0].text, text);
  }
  const auto largest = ParseRichText("<sprite=2147483520>", 10.0f);  // the largest float below 2^31
  ASSERT_EQ(largest.size(), 1u);
  // Floats just below 2^31 lie 128 apart, so 2147483648 - 128 still fits an int, while the next
  // float, 2^31 itself, is refused above.
  EXPECT_EQ(largest[0].spriteIndex, 2147483520);
}

TEST(RichText, BoldAndItalicNestAndCombine) {
  // Bold and italic end independently, whatever the nesting: closing bold after "c" leaves "d"
  // italic. Of two nested bolds the first close still leaves "g" bold, so a plain on/off flag
  // would fail here.
  const auto spans = ParseRichText("a<b>b<i>c</b>d</i>e<b><b>f</b>g</b>h</i></b>k", 10.0f);
  const std::pair<const char*, FontStyle> expected[] = {
      {"a", FontStyle::Normal}, {"b", FontStyle::Bold}, {"c", FontStyle::BoldItalic}, {"d", FontStyle::Italic},
      {"e", FontStyle::Normal}, {"f", FontStyle::Bold}, {"g", FontStyle::Bold},       {"h", FontStyle::Normal},
      {"k", FontStyle::Normal}};
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].text, expected[i].first);
    EXPECT_EQ(spans[i].style, expected[i].second) << spans[i].text;
  }
}

TEST(RichText, UnbalancedClosingTagsAreHarmless) {
  const auto spans = ParseRichText("</color></size>x", 12.0f);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "x");
  EXPECT_FLOAT_EQ(spans[0].size, 12.0f);
}

TEST(RichText, PlainModeKeepsTags) {
  const auto spans = ParseRichText("<color=#00ff00>x</color>", 12.0f, false);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "<color=#00ff00>x</color>");
}

TEST(RichText, BaselineShiftsAreReadAndDropped) {
  // The shift tags vanish without ending the span, so "12" and the space come back as one piece.
  // 142% of 10 is 14.2.
  const auto spans = ParseRichText("<voffset=0.1em>12</voffset> <size=142%>Go</size>", 10.0f);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].text, "12 ");
  EXPECT_EQ(spans[1].text, "Go");
  EXPECT_FLOAT_EQ(spans[1].size, 14.2f);
  const auto bare = ParseRichText("<voffset=>x", 10.0f);
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].text, "<voffset=>x");
}
