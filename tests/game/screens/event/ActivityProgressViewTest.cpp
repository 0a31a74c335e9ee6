/*
 * Checks that the bar's fill is current over max held within 0 to 1: 80 of 100 gives 0.8, 250 of
 * 100 stops at 1, and a max of 0 or below gives 0.
 */
#include "game/screens/event/ActivityProgressView.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ActivityProgressViewBar, TheBarIsTheShareOfTheThresholdAndEmptyWithoutOne) {
  struct Case {
    double current, max;
    float bar;
  };
  const Case cases[] = {{0, 100, 0}, {80, 100, 0.8f}, {100, 100, 1}, {250, 100, 1}, {5, 0, 0}, {5, -1, 0}, {-3, 10, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ActivityProgressView::ProgressOf(c.current, c.max), c.bar) << c.current << "/" << c.max;
  }
}

}  // namespace
}  // namespace game
