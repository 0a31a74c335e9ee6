#include "game/core/CalculateUtil.h"

#include <gtest/gtest.h>

namespace {

using game::CalculateUtil;

TEST(CalculateUtil, CompareVersionName) {
  struct Case {
    const char* first;
    const char* second;
    int result;
  };
  const Case cases[] = {
      {"1.10", "1.9", 1},     // numbers, not texts
      {"1.2", "1.2.0", -1},   // equal parts: the shorter is older
      {"2.0.1", "2.0.1", 0},
      {"1.0.3", "1.2.0", -2},
      {"3", "2.9.9", 1},
      {"1.x", "1.0", 0},      // a part that is not a number counts as 0
      {"", "0", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculateUtil::CompareVersionName(c.first, c.second), c.result) << c.first << " vs " << c.second;
  }
}

}  // namespace
