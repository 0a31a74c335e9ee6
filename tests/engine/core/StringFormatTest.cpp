/*
 * Checks text formatting with numbered holes, the plain text form of numbers, and custom numeric
 * patterns. Malformed holes are expected to come back as written.
 */
#include "engine/core/StringFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

enum class Color { Red = 2 };

TEST(StringFormat, FillsHolesByNumber) {
  EXPECT_EQ(engine::Format("{1}-{0}-{1}", "a", 7), "7-a-7");
  EXPECT_EQ(engine::Format("in Content {0}", 3), "in Content 3");
  EXPECT_EQ(engine::Format("{0} {1} {2}", true, Color::Red, 0.1), "True 2 0.1");
}

TEST(StringFormat, BadFormatsNeverThrow) {
  EXPECT_EQ(engine::Format("{{x}} {0", 1), "{x} {0");
  // Index 2 has no argument, and the other two holes have no number, so all three are copied
  // unchanged.
  EXPECT_EQ(engine::Format("{2} {a} {}", 1), "{2} {a} {}");
}

TEST(StringFormat, DoublesUseShortestRoundTrip) {
  EXPECT_EQ(engine::ToText(1234.5), "1234.5");
  EXPECT_EQ(engine::ToText(1e21), "1e+21");
  // This is -(2^53 + 1), which a double cannot hold, so the digits survive only if integers are
  // not turned into doubles.
  EXPECT_EQ(engine::ToText(static_cast<long long>(-9007199254740993LL)), "-9007199254740993");
}

}  // namespace

namespace {

TEST(StringFormat, CustomNumericPatterns) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  // Halves round away from zero on the decimal digits: 1.005 gives 1.01 although its double lies
  // slightly below. A result of zero loses its minus sign, and percent scales first, so 0.125
  // becomes 12.5 and then 13%.
  const Case cases[] = {
      {"{0:0.##}", 1.5, "1.5"},       {"{0:0.##}", 2.0, "2"},         {"{0:0.##}", 1.005, "1.01"},
      {"{0:0.##}", 0.125, "0.13"},    {"{0:0.##}", -0.001, "0"},      {"{0:0.##}", -2.345, "-2.35"},
      {"{0:0}", 4.0, "4"},            {"{0:0}", 2.5, "3"},            {"{0:0}", 0.4, "0"},
      {"{0:0%}", 0.0, "0%"},          {"{0:0%}", 0.994, "99%"},       {"{0:0%}", 1.0, "100%"},
      {"{0:0%}", 0.125, "13%"},       {"x{0:0.00}y", 3.1, "x3.10y"},  {"{0:#,0.##}", 1234567.891, "1,234,567.89"},
      {"{0:00}", 7.0, "07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Format(c.format, c.value), c.expected) << c.format << " " << c.value;
  }
  EXPECT_EQ(engine::Format("{0:0.##}", 3), "3");
}

TEST(StringFormat, PatternOnTextGivesTheTextAndPlainHolesStay) {
  EXPECT_EQ(engine::Format("{0:0.##} {1}", "abc", 2.5), "abc 2.5");
  EXPECT_EQ(engine::Format("{:0} {1:0}", 1), "{:0} {1:0}");
  EXPECT_EQ(engine::FormatNumber(std::numeric_limits<double>::infinity(), "0"), "Infinity");
}

}  // namespace
