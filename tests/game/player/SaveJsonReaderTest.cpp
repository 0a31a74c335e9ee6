/*
 * Checks which JSON numbers the save reader accepts for each C++ type, and which date texts it
 * parses.
 */
#include "game/player/SaveJsonReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using game::DateTime;
using game::SaveJsonReader;
using Json = SaveJsonReader::Json;

TEST(SaveJsonReader, NumbersFitByTheirForm) {
  // An integer must fit its target: 2147483648 is one above the 32-bit maximum and reads only as
  // 64-bit. Numbers with a fraction or exponent go to double alone, even 1500.0, and the larger
  // integers are refused as double although 12 is accepted.
  const struct {
    const char* text;
    bool int32, int64, dbl;
  } cases[] = {
      {"12", true, true, true},
      {"-2147483648", true, true, true},
      {"2147483648", false, true, false},
      {"9223372036854775807", false, true, false},
      {"9223372036854775808", false, false, false},
      {"1500.0", false, false, true},
      {"1E+20", false, false, true},
      {"1.23456789012346E+17", false, false, true},
      {"true", false, false, false},
      {"\"12\"", false, false, false},
      {"null", false, false, false},
  };
  for (const auto& c : cases) {
    const Json in = Json::parse(c.text);
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    double d = 0;
    EXPECT_EQ(SaveJsonReader::Read(in, i32), c.int32) << c.text;
    EXPECT_EQ(SaveJsonReader::Read(in, i64), c.int64) << c.text;
    EXPECT_EQ(SaveJsonReader::Read(in, d), c.dbl) << c.text;
  }
  double d = 0;
  ASSERT_TRUE(SaveJsonReader::Read(Json::parse("1.23456789012346E+17"), d));
  EXPECT_EQ(d, 1.23456789012346E+17);
}

TEST(SaveJsonReader, DateTimesInTheGeneralPattern) {
  DateTime t;
  ASSERT_TRUE(SaveJsonReader::ParseDateTime("03/05/2026 14:07:09", t));
  EXPECT_EQ(t, DateTime::FromCivil(2026, 3, 5, 14, 7, 9));
  ASSERT_TRUE(SaveJsonReader::ParseDateTime("01/01/0001 00:00:00", t));
  EXPECT_TRUE(t.IsMin());
  // Month, day and hour may have a single digit.
  ASSERT_TRUE(SaveJsonReader::ParseDateTime("3/5/2026 4:07:09", t));
  EXPECT_EQ(t, DateTime::FromCivil(2026, 3, 5, 4, 7, 9));
  // A date without a time means midnight.
  ASSERT_TRUE(SaveJsonReader::ParseDateTime("02/29/2024", t));
  EXPECT_EQ(t, DateTime::FromCivil(2024, 2, 29));
  // Covers month 13, a leap day in a common year, hour 24, another date order, a trailing
  // character and year zero.
  for (const char* bad : {"", "13/01/2026 00:00:00", "02/29/2025 00:00:00", "01/01/2026 24:00:00", "2026-03-05",
                          "01/01/2026 00:00:00x", "01/01/0000 00:00:00"}) {
    EXPECT_FALSE(SaveJsonReader::ParseDateTime(bad, t)) << bad;
  }
}

}  // namespace
