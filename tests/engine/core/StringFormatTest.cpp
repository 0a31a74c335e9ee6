#include "engine/core/StringFormat.h"

#include <gtest/gtest.h>

namespace {

enum class Color { Red = 2 };

TEST(StringFormat, FillsHolesByNumber) {
  EXPECT_EQ(engine::Format("{1}-{0}-{1}", "a", 7), "7-a-7");
  EXPECT_EQ(engine::Format("in Content {0}", 3), "in Content 3");
  EXPECT_EQ(engine::Format("{0} {1} {2}", true, Color::Red, 0.1), "True 2 0.1");
}

TEST(StringFormat, BadFormatsNeverThrow) {
  EXPECT_EQ(engine::Format("{{x}} {0", 1), "{x} {0");
  EXPECT_EQ(engine::Format("{2} {a} {}", 1), "{2} {a} {}");
}

TEST(StringFormat, DoublesUseShortestRoundTrip) {
  EXPECT_EQ(engine::ToText(1234.5), "1234.5");
  EXPECT_EQ(engine::ToText(1e21), "1e+21");
  EXPECT_EQ(engine::ToText(static_cast<long long>(-9007199254740993LL)), "-9007199254740993");
}

}  // namespace
