/*
 * Pins the exact characters the writer emits, first for single doubles, dates and texts through
 * static functions, then for one document built call by call. The static functions append to a
 * string owned by the caller, so the tests clear it between cases. Expectations are compared as
 * whole text, so one changed digit or escape fails.
 */
#include "game/player/SaveJsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::SaveJsonWriter;

std::string DoubleText(double value) {
  std::string out;
  SaveJsonWriter::AppendDouble(out, value);
  return out;
}

// Rounding to fifteen digits comes before the choice of notation: 999999999999999 still fits and
// gets ".0", while 999999999999999.9 rounds up to 1E+15. Infinity becomes the largest double cut,
// not rounded, to fifteen digits; rounding would give 1.79769313486232E+308, which is too large to
// read back as a finite double.
TEST(SaveJsonWriter, DoublesInFifteenDigitGeneralForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1500, "1500.0"},
      {0.25, "0.25"},
      {0.1, "0.1"},
      {0, "0.0"},
      {-2.5, "-2.5"},
      {1e20, "1E+20"},
      {1234567890123456, "1.23456789012346E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {999999999999999, "999999999999999.0"},
      {999999999999999.9, "1E+15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {1.0 / 3.0, "0.333333333333333"},
      {123.456, "123.456"},
      {1e300, "1E+300"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {std::numeric_limits<double>::infinity(), "1.79769313486231E+308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleText(c.value), c.text) << c.text;
  }
}

TEST(SaveJsonWriter, DateTimesDropTheFraction) {
  std::string out;
  SaveJsonWriter::AppendDateTime(out, game::DateTime::FromCivil(2026, 3, 5, 14, 7, 9, 750));
  EXPECT_EQ(out, "03/05/2026 14:07:09");
  out.clear();
  SaveJsonWriter::AppendDateTime(out, game::DateTime::MinValue());
  EXPECT_EQ(out, "01/01/0001 00:00:00");
}

TEST(SaveJsonWriter, TextsEscapeEverythingOutsidePrintableAscii) {
  std::string out;
  SaveJsonWriter::AppendText(out, "a\"b\\c\n\r\t\f\b\x01~\x7f");
  EXPECT_EQ(out, R"("a\"b\\c\n\r\t\f\b\u0001~\u007F")");
  out.clear();
  SaveJsonWriter::AppendText(out, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80/");  // e-acute, euro, an emoji
  EXPECT_EQ(out, R"("\u00E9\u20AC\uD83D\uDE00/")");
  out.clear();
  // The first byte opens a two-byte sequence that "x" cannot finish, so only that byte is replaced
  // and "x" survives.
  SaveJsonWriter::AppendText(out, "\xC3x\xFF");
  EXPECT_EQ(out, R"("\uFFFDx\uFFFD")") << "broken UTF-8 never makes broken JSON";
}

TEST(SaveJsonWriter, CompactObjectsAndArrays) {
  SaveJsonWriter out;
  out.BeginObject();
  out.Key("a");
  out.BeginArray();
  out.Value(std::int32_t{1});
  // This is one beyond 2^53 in size, so a detour through double would change its last digit.
  out.Value(std::int64_t{-9007199254740993});
  out.Null();
  out.EndArray();
  out.Key("b");
  out.BeginObject();
  out.EndObject();
  out.Key("c");
  out.Value(true);
  out.EndObject();
  EXPECT_EQ(out.Text(), R"({"a":[1,-9007199254740993,null],"b":{},"c":true})");
}

}  // namespace
