/*
 * Checks a dictionary that is written to JSON as two parallel arrays, keys and values, and is
 * rebuilt from them on reading. The arrays are a transport form: loading fills the map and empties
 * them, and storing derives them again from the map. Insertion order survives the round trip.
 */
#include "game/core/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonRecord.h"

namespace {

struct NameDictionary : game::SerializableDictionary<int, std::string> {};

struct Holder {
  std::string title;
  NameDictionary names;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("names", names);
  }
};

TEST(SerializableDictionary, LaterEqualKeyReplacesTheValueAndKeepsItsPlace) {
  Holder holder;
  // The pairs are 3-a, 1-b, 3-c. The third pair overwrites the value of key 3 but not its
  // position, so two entries remain, in the order 3, 1.
  ASSERT_TRUE(engine::json::FromText(R"({"title":"t","names":{"keys":[3,1,3],"values":["a","b","c"]}})", holder));
  EXPECT_EQ(holder.names.Count(), 2u);
  ASSERT_TRUE(holder.names.Find(3));
  EXPECT_EQ(*holder.names.Find(3), "c");
  EXPECT_EQ(*holder.names.Find(1), "b");
  EXPECT_FALSE(holder.names.Find(2));
  EXPECT_TRUE(holder.names.ContainsKey(1));
  EXPECT_FALSE(holder.names.ContainsKey(2));
  EXPECT_EQ(holder.names.Entries().front().first, 3);
  EXPECT_TRUE(holder.names.keys.empty());  // dropped once the map is built
  EXPECT_TRUE(holder.names.values.empty());
}

TEST(SerializableDictionary, StoreRebuildsTheArraysInMapOrder) {
  auto names = NameDictionary::New<NameDictionary>();
  EXPECT_EQ(names.Count(), 0u);
  names.Set(5, "five");
  names.Set(2, "two");
  // Key 5 already exists, so it keeps its first place and just its value changes.
  names.Set(5, "FIVE");
  const Holder holder{"t", names};
  EXPECT_EQ(engine::json::ToText(holder), R"({"title":"t","names":{"keys":[5,2],"values":["FIVE","two"]}})");
  EXPECT_TRUE(holder.names.keys.empty());  // writing leaves the dictionary as it was
  names.OnBeforeSerialize();
  EXPECT_EQ(names.keys, (std::vector<int>{5, 2}));

  Holder back;
  ASSERT_TRUE(engine::json::FromText(engine::json::ToText(holder), back));
  EXPECT_EQ(back.names.Entries(), holder.names.Entries());
}

TEST(SerializableDictionary, UnequalArraysPairUpAsFarAsBothGo) {
  std::vector<std::string> warnings;
  engine::Log::SetSink([&warnings](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
  Holder holder;
  ASSERT_TRUE(engine::json::FromText(R"({"names":{"keys":[1,2,3],"values":["a"]}})", holder));
  // The sink refers to the local vector of warnings, so it is removed before the vector goes out
  // of scope.
  engine::Log::SetSink(nullptr);
  // Three keys against one value leave one complete pair; keys 2 and 3 are dropped with a single
  // warning.
  EXPECT_EQ(holder.names.Count(), 1u);
  EXPECT_EQ(*holder.names.Find(1), "a");
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
