/*
 * Checks how records travel to JSON text and back. A record lists its keys and members once, in a
 * Fields template, and both the reader and the writer visit that list, so its order is also the
 * order of the written keys. The tests cover missing and null values, optionals, nested records,
 * and input that doesn't fit the record.
 */
#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Kind { None = 0, Cash = 1 };

struct Item {
  Kind kind = Kind::None;
  double amount = 0;
  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("amount", amount);
  }
};

// The first three defaults differ from zero or empty, so a test can tell a member that was left
// alone from one that was cleared.
struct Sample {
  int count = 5;
  std::string name = "default";
  std::optional<std::string> nickname = "nick";
  std::int64_t stamp = 0;
  bool flag = false;
  std::vector<Item> items;
  std::map<std::string, int> scores;
  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("name", name);
    v("nickname", nickname);
    v("stamp", stamp);
    v("flag", flag);
    v("items", items);
    v("scores", scores);
  }
};

TEST(JsonRecord, MissingKeysKeepDefaultsAndNullEmptiesOptionals) {
  Sample sample;
  // Null means two things: a plain member treats it like a missing key and keeps its 5, while an
  // optional loses its value. A key that the record doesn't list is skipped without failing the
  // read.
  ASSERT_TRUE(engine::json::FromText(R"({"count":null,"nickname":null,"unknown":1})", sample));
  EXPECT_EQ(sample.count, 5);
  EXPECT_EQ(sample.name, "default");
  EXPECT_FALSE(sample.nickname.has_value());
}

TEST(JsonRecord, WritesInListedOrderAndSkipsEmptyOptionals) {
  Sample sample;
  sample.nickname.reset();
  sample.items.push_back({Kind::Cash, 2.5});
  sample.scores["b"] = 2;
  // The enum is written as its number, and the empty nickname leaves no key behind.
  EXPECT_EQ(engine::json::ToText(sample),
            R"({"count":5,"name":"default","stamp":0,"flag":false,"items":[{"kind":1,"amount":2.5}],"scores":{"b":2}})");
}

struct Outer {
  std::optional<std::string> note;
  std::optional<Sample> inner;
  template <class V>
  void Fields(V& v) {
    v("note", note);
    v("inner", inner);
  }
};

TEST(JsonRecord, WritesEmptyOptionalsAsNullWhenAsked) {
  Outer outer;
  EXPECT_EQ(engine::json::ToText(outer, /*writeNulls=*/true), R"({"note":null,"inner":null})");
  outer.inner.emplace();
  outer.inner->nickname.reset();
  const auto json = engine::json::ToJson(outer, /*writeNulls=*/true);
  // The flag reaches into nested records too; without it the key is left out at that depth as
  // well.
  EXPECT_TRUE(json["inner"]["nickname"].is_null());
  EXPECT_EQ(engine::json::ToText(outer).find("nickname"), std::string::npos);
}

TEST(JsonRecord, RoundTripsEveryKind) {
  Sample sample;
  sample.count = -3;
  // Too large for 32 bits, so a stamp that passed through an int would come back changed.
  sample.stamp = 1767225600123;
  sample.flag = true;
  sample.items = {{Kind::Cash, 1e300}, {Kind::None, -0.5}};
  sample.scores = {{"x", 1}, {"y", 2}};
  Sample back;
  ASSERT_TRUE(engine::json::FromText(engine::json::ToText(sample), back));
  // Sample has no equality of its own, so the two are compared as JSON trees.
  EXPECT_EQ(engine::json::ToJson(back), engine::json::ToJson(sample));
}

TEST(JsonRecord, WrongTypesAndBadTextAreReportedNotThrown) {
  struct Case {
    const char* text;
    bool ok;
  };
  // A whole number may be written with a fraction of zero, so 2.0 fits an int and 2.5 doesn't. The
  // others are a wrong type for a member, a wrong type for the record itself, text cut short and
  // no text at all.
  const Case cases[] = {
      {R"({"count":"five"})", false},
      {R"({"count":2.0})", true},
      {R"({"count":2.5})", false},
      {R"({"items":{}})", false},
      {R"([1,2])", false},
      {R"({"count":)", false},
      {"", false},
  };
  for (const auto& c : cases) {
    Sample sample;
    EXPECT_EQ(engine::json::FromText(c.text, sample), c.ok) << c.text;
  }
}

}  // namespace
