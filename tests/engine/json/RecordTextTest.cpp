/*
 * Holds the direct writer, ToRecordText, to the output of the tree writer, ToText, on one record
 * filled with awkward strings, numbers and keys. The expected text is not spelled out, so a change
 * of format in one writer must be made in the other too.
 */
#include "engine/json/RecordText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace {

enum class Kind { None = 0, Cash = 3 };

struct Inner {
  std::string text;
  double number = 0;
  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("number", number);
  }
};

// Keys as no record would name its fields, to reach the slow path of keys.
struct OddKeys {
  // The first key needs an escape, and the second is 70 characters long.
  int a = 1;
  std::string b = "x";
  template <class V>
  void Fields(V& v) {
    v("quote\"key", a);
    v("a_key_much_longer_than_any_field_name_that_the_records_of_the_game_use", b);
  }
};

struct Outer {
  bool flag = false;
  int small = 0;
  std::int64_t big = 0;
  Kind kind = Kind::None;
  // One optional starts empty and the other filled; the second comparison swaps them, so each is
  // seen both written and skipped.
  std::optional<std::string> maybe;
  std::optional<int> present = 4;
  std::vector<Inner> items;
  std::map<std::string, int> scores;
  OddKeys odd;
  template <class V>
  void Fields(V& v) {
    v("flag", flag);
    v("small", small);
    v("big", big);
    v("kind", kind);
    v("maybe", maybe);
    v("present", present);
    v("items", items);
    v("scores", scores);
    v("odd", odd);
  }
};

// The direct text must be byte for byte what the JSON tree gives.
TEST(RecordText, MatchesTheTreeWriterForEveryKindOfMember) {
  Outer outer;
  outer.flag = true;
  outer.small = -17;
  // This is 2^53 + 1, the first whole number that a double can't hold; a writer going through
  // double would end it in 992.
  outer.big = 9'007'199'254'740'993;
  outer.kind = Kind::Cash;
  // Map keys are data and need escapes like values do. The map sorts them, so "a" is written
  // first.
  outer.scores = {{"b\"", 2}, {"a", -1}};
  const std::vector<std::string> texts = {"",        "plain",          "quote\" back\\slash", "\n\t\r\b\f",
                                          "\x01\x1f", "del\x7f/slash", "Grüße \xF0\x9F\x8D\xA9", "bad \xff\xfe utf8",
                                          // Escapes and non-ASCII at every place of a word of eight bytes.
                                          "0123456\"89abcdef\\", "ca-app-pub-unit-0000000000000000\n", "01234567\x1f",
                                          "0123456789abcde\xc3\xa9", "tycoon_android_1714566605000_abcdefgh"};
  // Infinity and NaN have no JSON form, so the direct writer must put whatever the tree writer
  // puts. The values near 1e15 sit on both sides of it, and a double holds 1e15 - 0.5 exactly, so
  // its fraction must not be lost.
  const std::vector<double> numbers = {0.0, -0.0, 0.99, 1.0, 1e15, 1e16, 1e21, 1e-5, 123.456, -2.5e-300,
                                       std::numeric_limits<double>::infinity(), std::nan(""), -7.0, 4999.0,
                                       999'999'999'999'999.0, -999'999'999'999'999.0, 1e15 - 0.5, 1e14 + 0.5};
  // The shorter list starts over: with 13 texts and 18 numbers, item 13 pairs text 0 with number
  // 13.
  for (std::size_t i = 0; i < std::max(texts.size(), numbers.size()); ++i) {
    outer.items.push_back({texts[i % texts.size()], numbers[i % numbers.size()]});
  }
  EXPECT_EQ(engine::json::ToRecordText(outer), engine::json::ToText(outer));
  outer.maybe = "set";
  outer.present.reset();
  // Now the list is empty, which must also come out alike.
  outer.items.clear();
  EXPECT_EQ(engine::json::ToRecordText(outer), engine::json::ToText(outer));
}

}  // namespace
