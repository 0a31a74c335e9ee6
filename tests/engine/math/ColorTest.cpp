/*
 * Checks how Color reads hex strings, blends, and turns its float channels into bytes.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

using engine::Color;

TEST(Color, ParsesHexWithAndWithoutAlpha) {
  const auto c = Color::FromHex("#ff8000");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->R8(), 255);
  EXPECT_EQ(c->G8(), 128);
  EXPECT_EQ(c->B8(), 0);
  EXPECT_EQ(c->A8(), 255);
  // The # may be left out. Digits seven and eight are alpha, here 0x80 = 128; without them alpha
  // is 255.
  const auto d = Color::FromHex("00000080");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->A8(), 128);
}

TEST(Color, RejectsMalformedHex) {
  // Only six or eight digits pass, so three, seven and ten fail.
  for (const char* bad : {"", "#", "#fff", "#gg0000", "#1234567", "#ff00ff00ff"}) {
    EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
  }
}

TEST(Color, LerpClampsAndBytesRound) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  // Half of 255 is 127.5, which rounds to 128; cutting it off would give 127.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f).R8(), 128);
  EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).R8(), 255);
  EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).G8(), 0);
}
