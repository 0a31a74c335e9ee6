#include "game/core/DateTime.h"

#include <gtest/gtest.h>

namespace {

using game::DateTime;
using game::TimeSpan;

TEST(DateTime, UnixMillisecondsRoundTrip) {
  EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ticks, DateTime::UnixEpochTicks);
  const DateTime t = DateTime::FromUnixMilliseconds(1772719629750);
  EXPECT_EQ(t.ToUnixMilliseconds(), 1772719629750);
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ToUnixMilliseconds(), 0);
}

TEST(DateTime, CivilFieldsBothWays) {
  const DateTime t = DateTime::FromCivil(2026, 3, 5, 14, 7, 9, 750);
  const DateTime::Civil c = t.ToCivil();
  EXPECT_EQ(c.year, 2026);
  EXPECT_EQ(c.month, 3);
  EXPECT_EQ(c.day, 5);
  EXPECT_EQ(c.hour, 14);
  EXPECT_EQ(c.minute, 7);
  EXPECT_EQ(c.second, 9);
  EXPECT_EQ(c.millisecond, 750);
  EXPECT_EQ(DateTime::MinValue().ToCivil().year, 1);
  EXPECT_EQ(DateTime::MaxValue().ToCivil().year, 9999);
  EXPECT_EQ(DateTime::FromCivil(2024, 2, 29) + TimeSpan::FromDays(1), DateTime::FromCivil(2024, 3, 1));
}

TEST(DateTime, MinimumMeansNone) {
  EXPECT_TRUE(DateTime{}.IsMin());
  EXPECT_FALSE(DateTime::FromUnixMilliseconds(0).IsMin());
  EXPECT_EQ((DateTime::FromCivil(2026, 1, 1, 0, 0, 35) - DateTime::FromCivil(2026, 1, 1)).TotalSeconds(), 35.0);
}

}  // namespace
