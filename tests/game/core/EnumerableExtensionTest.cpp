/*
 * Checks shuffling and random picking on small lists, with the shared random source seeded first
 * so that a run repeats.
 */
#include "game/core/EnumerableExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/RandomSource.h"

namespace {

using game::EnumerableExtension;

TEST(EnumerableExtension, ShuffleKeepsEveryItem) {
  game::RandomSource::Shared().Seed(1);
  const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  bool reordered = false;
  // One shuffle may return the given order by chance, so a single changed order out of ten is
  // enough. Sorting afterwards shows that no item was lost or doubled.
  for (int i = 0; i < 10; ++i) {
    std::vector<int> shuffled = EnumerableExtension::Shuffle(items);
    reordered = reordered || shuffled != items;
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
  }
  EXPECT_TRUE(reordered);
}

TEST(EnumerableExtension, PickRandom) {
  game::RandomSource::Shared().Seed(2);
  const std::vector<std::string> items{"a", "b", "c", "d"};
  std::vector<std::string> two = EnumerableExtension::PickRandom(items, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  // The count is clamped: 9 of 4 items gives 4, and -1 gives none.
  EXPECT_EQ(EnumerableExtension::PickRandom(items, 9).size(), 4u);
  EXPECT_TRUE(EnumerableExtension::PickRandom(items, -1).empty());

  // Without a count the result is a pointer, which leaves null to stand for an empty list.
  const std::string* one = EnumerableExtension::PickRandom(items);
  ASSERT_NE(one, nullptr);
  EXPECT_NE(std::find(items.begin(), items.end(), *one), items.end());
  EXPECT_EQ(EnumerableExtension::PickRandom(std::vector<std::string>{}), nullptr);
}

}  // namespace
