/*
 * Checks the texts made from money amounts and time spans, and the conversions between timestamps
 * and dates. Money is divided by 1000 until it is small enough, and the number of divisions is the
 * power used to look up a unit such as K or M. The unit source and the device clock are shared
 * state, so the tests that set them also remove them.
 */
#include "game/core/FormatUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/DeviceClock.h"
#include "engine/app/ManualClock.h"

namespace {

using game::DateTime;
using game::FormatUtils;
using game::TimeSpan;

// A money unit table as the static configuration holds one; power 4 has no entry.
class FormatUtilsMoney : public ::testing::Test {
 protected:
  void SetUp() override {
    FormatUtils::SetUnitAbbrSource([this](int power) -> std::string_view {
      return power >= 0 && power < static_cast<int>(units.size()) ? units[static_cast<std::size_t>(power)] : "";
    });
  }
  // The source captures this fixture, so it must not stay installed after the test.
  void TearDown() override { FormatUtils::SetUnitAbbrSource(nullptr); }

  // The index is the power of 1000: 1 is K, 2 is M, 3 is B.
  std::vector<std::string> units{"", "K", "M", "B"};
};

TEST_F(FormatUtilsMoney, MoneyTexts) {
  struct Case {
    double money;
    int decimals;
    const char* text;
  };
  // 1234567 is divided twice to 1.234567, so power 2 gives 1.23M. 999950 is divided once to
  // 999.95, which one decimal rounds to 1,000.0; the unit is already chosen, hence 1,000K.
  // Trailing zeros are dropped, a result rounded to zero loses its minus sign, and -1 decimals
  // behaves like 0.
  const Case cases[] = {
      {1234567, 2, "1.23M"},
      {1000, 0, "1K"},
      {999, 2, "999"},
      {999.999, 2, "1,000"},  // divided before rounding: stays in the lower unit
      {1.005, 2, "1.01"},     // 15 significant digits first, then half away from zero
      {-2500, 0, "-2,500"},   // negatives are not divided
      {0, 2, "0"},
      {0.004, 2, "0"},
      {-0.004, 2, "0"},
      {0.5, 0, "1"},
      {2.5, 0, "3"},
      {12.30, 3, "12.3"},
      {1500, 1, "1.5K"},
      {999950, 1, "1,000K"},
      {1e9, 2, "1B"},
      {-1234567.891, 2, "-1,234,567.89"},
      {0.05, 5, "0.05"},
      {123.456, -1, "123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUtils::MoneyToString(c.money, c.decimals), c.text) << c.money << " with " << c.decimals;
  }
}

TEST_F(FormatUtilsMoney, PowerWithoutAbbreviationGivesBareNumber) {
  // Four divisions leave 2.5 at power 4. The number stays scaled even though no unit says so.
  EXPECT_EQ(FormatUtils::MoneyToString(2.5e12, 1), "2.5");
  FormatUtils::SetUnitAbbrSource(nullptr);
  EXPECT_EQ(FormatUtils::MoneyToString(1234567, 2), "1.23");
}

TEST_F(FormatUtilsMoney, NonFiniteAmountsArePrintedPlainly) {
  // Infinity stays infinite however often it is divided, so it has to be handled apart from the
  // dividing.
  EXPECT_EQ(FormatUtils::MoneyToString(std::numeric_limits<double>::infinity(), 2), "Infinity");
  EXPECT_EQ(FormatUtils::MoneyToString(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
  EXPECT_EQ(FormatUtils::MoneyToString(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
  EXPECT_EQ(FormatUtils::BigNumberToString(std::numeric_limits<double>::infinity(), 1, 0), "Infinity");
}

TEST_F(FormatUtilsMoney, LargestDoubleEndsInTheHighestUnit) {
  // 1.797e308 is divided 102 times; the power has no entry.
  EXPECT_EQ(FormatUtils::MoneyToString(std::numeric_limits<double>::max(), 2), "179.77");
}

TEST_F(FormatUtilsMoney, BigNumberStartsFromTheGivenUnit) {
  EXPECT_EQ(FormatUtils::BigNumberToString(1.5, 2, 2), "1.5M");
  // 2500 counts as thousands here: one division gives 2.5 and moves the unit from 1 to 2, which is
  // M.
  EXPECT_EQ(FormatUtils::BigNumberToString(2500, 1, 1), "2.5M");
}

TEST(FormatUtils, FixNumberLowerThan1000) {
  double money = 1000;
  // Starts at -1 to show that the unit is an output: it is overwritten, not added to.
  int unit = -1;
  FormatUtils::FixNumberLowerThan1000(money, unit);
  // Exactly 1000 is left alone here, whereas MoneyToString turns 1000 into 1K. The two limits
  // differ, so one can't simply stand in for the other.
  EXPECT_EQ(money, 1000);
  EXPECT_EQ(unit, 0);

  money = 1000.5;
  FormatUtils::FixNumberLowerThan1000(money, unit);
  EXPECT_NEAR(money, 1.0005, 1e-12);
  EXPECT_EQ(unit, 1);

  money = 5e9;
  FormatUtils::FixNumberLowerThan1000(money, unit);
  EXPECT_DOUBLE_EQ(money, 5);
  EXPECT_EQ(unit, 3);

  money = std::numeric_limits<double>::infinity();
  FormatUtils::FixNumberLowerThan1000(money, unit);
  // The unit was 3 after the call before, so 0 shows that it is reset for infinity too.
  EXPECT_EQ(unit, 0);
}

TEST(FormatUtils, TimestampToDateTimeRoundsToWholeMilliseconds) {
  EXPECT_EQ(FormatUtils::TimestampToDateTime(0), FormatUtils::Epoch);
  EXPECT_EQ(FormatUtils::TimestampToDateTime(1772719629750.0), DateTime::FromUnixMilliseconds(1772719629750));
  // Rounds to the nearest millisecond on both sides of zero: 1000.6 becomes 1001 and -1000.6
  // becomes -1001.
  EXPECT_EQ(FormatUtils::TimestampToDateTime(1000.6), DateTime::FromUnixMilliseconds(1001));
  EXPECT_EQ(FormatUtils::TimestampToDateTime(-1000.6), DateTime::FromUnixMilliseconds(-1001));
  EXPECT_EQ(FormatUtils::Epoch, DateTime::FromCivil(1970, 1, 1));
}

TEST(FormatUtils, GetTimestampReadsTheDeviceClock) {
  using namespace std::chrono;
  // The last three digits are microseconds, 999 of them, so rounding instead of cutting would end
  // in 751.
  auto device = std::make_shared<engine::ManualClock>(system_clock::time_point(microseconds(1772719629750999)));
  engine::DeviceClock::Install(device);
  EXPECT_EQ(FormatUtils::GetTimestamp(), 1772719629750);  // the fraction is cut off
  // The device clock may be set back; 90 seconds are 90000 ms less, with no clamping to the
  // earlier reading.
  device->Advance(seconds(-90));
  EXPECT_EQ(FormatUtils::GetTimestamp(), 1772719539750);
  // Takes the manual clock out again, as it would otherwise serve later tests in this process.
  engine::DeviceClock::Install(nullptr);
}

TEST(FormatUtils, TimeSpanTexts) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Hours are the total, so 1 day and 2 hours give 26h. Leading zero units are left out but later
  // ones stay, as in 1h0m5s. Seconds are cut, not rounded: 7.9 gives 7, and half a second gives
  // 0s, while a zero or negative span gives an empty text.
  const Case cases[] = {
      {TimeSpan::FromHours(1) + TimeSpan::FromSeconds(5), "1h0m5s"},
      {TimeSpan::FromSeconds(59), "59s"},
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3), "26h3m0s"},
      {TimeSpan::FromMilliseconds(500), "0s"},
      {TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(7.9), "5m7s"},
      {TimeSpan::Zero(), ""},
      {TimeSpan::FromSeconds(-30), ""},
      {TimeSpan::FromHours(-2), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUtils::TimeSpanToString(c.span), c.text) << c.span.ticks;
  }
}

}  // namespace
