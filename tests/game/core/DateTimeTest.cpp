/*
 * Pins down the arithmetic of DateTime and TimeSpan, both of which count 64-bit ticks. Conversions
 * to and from Unix milliseconds and calendar fields must be exact, and the smallest DateTime
 * doubles as "no time". Results outside the range stop at its ends instead of wrapping round:
 * DateTime at its own minimum and maximum, TimeSpan at the integer limits.
 */
#include "game/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using game::DateTime;
using game::TimeSpan;

TEST(DateTime, UnixMillisecondsRoundTrip) {
  EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ticks, DateTime::UnixEpochTicks);
  // The non-zero milliseconds check that the fraction of a second survives the trip.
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
  // In a leap year the day after 29 February is 1 March; a fixed 28-day February would fail here.
  EXPECT_EQ(DateTime::FromCivil(2024, 2, 29) + TimeSpan::FromDays(1), DateTime::FromCivil(2024, 3, 1));
}

TEST(DateTime, MinimumMeansNone) {
  EXPECT_TRUE(DateTime{}.IsMin());
  EXPECT_FALSE(DateTime::FromUnixMilliseconds(0).IsMin());
  EXPECT_EQ((DateTime::FromCivil(2026, 1, 1, 0, 0, 35) - DateTime::FromCivil(2026, 1, 1)).TotalSeconds(), 35.0);
}

TEST(DateTime, ArithmeticThatLeavesTheRangeStopsAtItsEnds) {
  constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
  const TimeSpan whole = DateTime::MaxValue() - DateTime::MinValue();
  struct Case {
    const char* name;
    DateTime result;
    DateTime expected;
  };
  // Each row asks for a moment beyond the range. Subtracting the smallest span is the awkward one,
  // because its negation does not fit in 64 bits and cannot simply be added. Adding the negated
  // whole range three times shows that a clamped result can be used again.
  const Case cases[] = {
      {"max + 1 day", DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue()},
      {"min - 1 day", DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue()},
      {"min + -(max - min), three times", DateTime::MinValue() + -whole + -whole + -whole, DateTime::MinValue()},
      {"max - largest span", DateTime::MaxValue() - TimeSpan::FromTicks(Least), DateTime::MaxValue()},
      {"min + largest span", DateTime::MinValue() + TimeSpan::FromTicks(Most), DateTime::MaxValue()},
      {"huge Unix milliseconds", DateTime::FromUnixMilliseconds(Most), DateTime::MaxValue()},
      {"huge negative Unix milliseconds", DateTime::FromUnixMilliseconds(Least), DateTime::MinValue()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.name;
  }
  DateTime moved = DateTime::MaxValue();
  moved += TimeSpan::FromTicks(Most);
  EXPECT_EQ(moved, DateTime::MaxValue());
}

TEST(TimeSpan, ArithmeticAndConversionsSaturate) {
  constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    TimeSpan result;
    std::int64_t expected;
  };
  // The limits for spans, including conversions from double: 1.5 seconds is 15,000,000 ticks, so a
  // second has 10,000,000. Infinity and 1e300 clamp, while NaN has no order to clamp by and
  // becomes 0.
  const Case cases[] = {
      {"most + 1", TimeSpan::FromTicks(Most) + TimeSpan::FromTicks(1), Most},
      {"least - 1", TimeSpan::FromTicks(Least) - TimeSpan::FromTicks(1), Least},
      {"-least", -TimeSpan::FromTicks(Least), Most},
      {"1e300 s", TimeSpan::FromSeconds(1e300), Most},
      {"-inf days", TimeSpan::FromDays(-inf), Least},
      {"NaN hours", TimeSpan::FromHours(std::numeric_limits<double>::quiet_NaN()), 0},
      {"1.5 s", TimeSpan::FromSeconds(1.5), 15'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result.ticks, c.expected) << c.name;
  }
  // The compound operators have to saturate too, not just + and -.
  TimeSpan grown = TimeSpan::FromTicks(Most);
  grown += TimeSpan::FromTicks(Most);
  EXPECT_EQ(grown.ticks, Most);
  TimeSpan shrunk = TimeSpan::FromTicks(Least);
  shrunk -= TimeSpan::FromTicks(Most);
  EXPECT_EQ(shrunk.ticks, Least);
}

}  // namespace
