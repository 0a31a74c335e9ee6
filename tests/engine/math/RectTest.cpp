/*
 * Checks that a Rect includes its low edges and excludes its high ones, and that intersection and
 * overlap agree with this.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

using engine::Rect;

TEST(Rect, ContainsIsHalfOpen) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_TRUE(r.Contains({9.99f, 9.99f}));
  EXPECT_FALSE(r.Contains({10, 5}));
  EXPECT_FALSE(r.Contains({5, 10}));
  EXPECT_FALSE(r.Contains({-0.01f, 5}));
}

TEST(Rect, IntersectAndOverlap) {
  const Rect a(0, 0, 10, 10), b(5, 5, 10, 10), c(10, 0, 5, 5);
  EXPECT_EQ(a.Intersect(b), Rect(5, 5, 5, 5));
  EXPECT_TRUE(a.Overlaps(b));
  EXPECT_FALSE(a.Overlaps(c));
  // c begins at x = 10, just where a ends; touching is no overlap, and the intersection is the
  // default Rect.
  EXPECT_EQ(a.Intersect(c), Rect());
}
