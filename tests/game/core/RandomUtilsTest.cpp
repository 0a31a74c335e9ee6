/*
 * Checks the weighted picks, the random strings and the random source below them. The picks draw
 * from one shared source, which the fixture seeds before each test so that the statistical limits
 * give the same result on every run. Rows are passed by value or by pointer, and the results are
 * compared by name or by address.
 */
#include "game/core/RandomUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/IWeightObject.h"
#include "game/core/RandomSource.h"

namespace {

using game::RandomSource;
using game::RandomUtils;

// The name identifies a row after it has been copied into a result list.
struct Row : game::IWeightObject {
  Row(std::string n, int w) : name(std::move(n)), weight(w) {}
  int GetWeight() const override { return weight; }
  std::string name;
  int weight;
};

std::vector<std::string> Names(const std::vector<Row>& rows) {
  std::vector<std::string> names;
  for (const Row& row : rows) {
    names.push_back(row.name);
  }
  return names;
}

class RandomUtilsPick : public ::testing::Test {
 protected:
  void SetUp() override { RandomSource::Shared().Seed(20261226); }
};

TEST_F(RandomUtilsPick, WeightSumAddsEveryRow) {
  EXPECT_EQ(RandomUtils::WeightSum(std::vector<Row>{{"a", 3}, {"b", 0}, {"c", 7}}), 10);
  EXPECT_EQ(RandomUtils::WeightSum(std::vector<Row>{}), 0);
  const Row a{"a", 4};
  // Null entries are skipped and a repeated row counts again: 4 + 4 = 8.
  EXPECT_EQ(RandomUtils::WeightSum(std::vector<const Row*>{&a, nullptr, &a}), 8);
}

TEST_F(RandomUtilsPick, GetRandomObjectNoneForEmptyOrWeightless) {
  EXPECT_EQ(RandomUtils::GetRandomObject(std::vector<Row>{}), nullptr);
  EXPECT_EQ(RandomUtils::GetRandomObject(std::vector<Row>{{"a", 0}, {"b", 0}}), nullptr);
  // The weights add up to -2, and a sum that is not positive gives no pick, even though one row
  // has weight 1.
  EXPECT_EQ(RandomUtils::GetRandomObject(std::vector<Row>{{"a", -3}, {"b", 1}}), nullptr);
  const std::vector<Row> one{{"only", 0}};
  // A single row is returned whatever its weight, as a pointer into the caller's list.
  EXPECT_EQ(RandomUtils::GetRandomObject(one), &one[0]);
}

TEST_F(RandomUtilsPick, GetRandomObjectFollowsWeightsAndKeepsTheList) {
  const std::vector<Row> rows{{"zero", 0}, {"low", 1}, {"none", 0}, {"high", 3}};
  std::map<std::string, int> counts;
  for (int i = 0; i < 8000; ++i) {
    const Row* row = RandomUtils::GetRandomObject(rows);
    ASSERT_NE(row, nullptr);
    ++counts[row->name];
  }
  EXPECT_EQ(counts.count("zero"), 0u);
  EXPECT_EQ(counts.count("none"), 0u);
  // The weights 1 and 3 give "high" 3 of 4 picks. Over 8000 draws the standard deviation is about
  // 0.005, so 0.03 leaves wide room.
  EXPECT_NEAR(counts["high"] / 8000.0, 0.75, 0.03);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"zero", "low", "none", "high"}));
}

TEST_F(RandomUtilsPick, GetRandomObjectOverPointers) {
  const Row a{"a", 0};
  const Row b{"b", 5};
  const std::vector<const Row*> rows{&a, nullptr, &b};
  for (int i = 0; i < 50; ++i) {
    // The result points at a list element, which is itself a pointer; hence the two levels. Null
    // in the outer one means no pick.
    const Row* const* picked = RandomUtils::GetRandomObject(rows);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(*picked, &b);
  }
}

TEST_F(RandomUtilsPick, SeededDrawsRepeat) {
  const std::vector<Row> rows{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}};
  std::vector<const Row*> first;
  for (int i = 0; i < 20; ++i) {
    first.push_back(RandomUtils::GetRandomObject(rows));
  }
  // Seeding again with the fixture's value must restart the same sequence. The list is unchanged,
  // so addresses can be compared.
  RandomSource::Shared().Seed(20261226);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(RandomUtils::GetRandomObject(rows), first[static_cast<std::size_t>(i)]);
  }
}

TEST_F(RandomUtilsPick, GetRandomListWholeListWhenNothingToChoose) {
  const std::vector<Row> rows{{"a", 1}, {"b", 2}, {"c", 3}};
  const std::vector<std::string> asGiven{"a", "b", "c"};
  // With a count that covers the list, a count of zero or less, or no weight at all, nothing is
  // drawn and the rows keep their order. A count of 0 therefore means all rows, not none.
  EXPECT_EQ(Names(RandomUtils::GetRandomList(rows, 3)), asGiven);
  EXPECT_EQ(Names(RandomUtils::GetRandomList(rows, 5)), asGiven);
  EXPECT_EQ(Names(RandomUtils::GetRandomList(rows, 0)), asGiven);
  EXPECT_EQ(Names(RandomUtils::GetRandomList(rows, -1)), asGiven);
  EXPECT_EQ(Names(RandomUtils::GetRandomList(std::vector<Row>{{"a", 0}, {"b", 0}}, 1)),
            (std::vector<std::string>{"a", "b"}));
}

TEST_F(RandomUtilsPick, GetRandomListPicksDistinctRowsFavouringWeight) {
  const std::vector<Row> rows{{"a", 1}, {"b", 1}, {"heavy", 100}, {"c", 1}};
  int heavyFirst = 0;
  for (int i = 0; i < 500; ++i) {
    const std::vector<Row> picked = RandomUtils::GetRandomList(rows, 2);
    ASSERT_EQ(picked.size(), 2u);
    // The names in the list differ, so different names mean that a row was not picked twice.
    EXPECT_NE(picked[0].name, picked[1].name);
    // Adds 1 when the heavy row comes first, otherwise 0.
    heavyFirst += picked[0].name == "heavy";
  }
  // The heavy row's score is at least 100, the others' at most 102.
  EXPECT_GT(heavyFirst, 480);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"a", "b", "heavy", "c"}));
}

TEST_F(RandomUtilsPick, GenerateRandomStringUsesDigitsAndLowerCase) {
  EXPECT_EQ(RandomUtils::GenerateRandomString(0), "");
  const std::string text = RandomUtils::GenerateRandomString(2000);
  ASSERT_EQ(text.size(), 2000u);
  const std::set<char> seen(text.begin(), text.end());
  // 10 digits and 26 letters make 36. In 2000 characters each is expected about 55 times, so a
  // missing one points to a wrong alphabet and hardly to chance.
  EXPECT_EQ(seen.size(), 36u);
  for (const char c : seen) {
    EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << c;
  }
}

TEST(RandomSource, NextIntStaysInRange) {
  // Uses a source of its own, so the shared one is left untouched.
  RandomSource source(7);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is excluded: the values run from -3 to 3.
    const std::int64_t value = source.NextInt(-3, 4);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 4);
    const double d = source.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(source.NextInt(5, 5), 5);
}

}  // namespace
