/*
 * Checks rectangle normalisation and containment on small hand-computed rectangles, plus the
 * widening of a two-part vector to three parts.
 */
#include "game/core/RectExtensions.h"

#include <gtest/gtest.h>

#include "game/core/VectorExtensions.h"

namespace {

using engine::Rect;
using engine::Vector2;
using game::RectExtensions;

TEST(RectExtensions, NormalizeWithin) {
  const Rect rect{10, 20, 100, 50};
  // Each axis is the offset from the rectangle's origin divided by its size: (35 - 10) / 100 =
  // 0.25 and (45 - 20) / 50 = 0.5.
  const Vector2 inside = RectExtensions::NormalizeWithin(rect, {35, 45}, false);
  EXPECT_FLOAT_EQ(inside.x, 0.25f);
  EXPECT_FLOAT_EQ(inside.y, 0.5f);
  const Vector2 outside = RectExtensions::NormalizeWithin(rect, {-90, 95}, false);
  EXPECT_FLOAT_EQ(outside.x, -1.0f);
  EXPECT_FLOAT_EQ(outside.y, 1.5f);
  // The same point gave (-1, 1.5) unclamped; with the flag set, each axis is limited to 0..1 on
  // its own.
  const Vector2 clamped = RectExtensions::NormalizeWithin(rect, {-90, 95}, true);
  EXPECT_FLOAT_EQ(clamped.x, 0.0f);
  EXPECT_FLOAT_EQ(clamped.y, 1.0f);
}

TEST(RectExtensions, ContainsOnlyStrictlyInside) {
  const Rect rect{0, 0, 10, 10};
  EXPECT_TRUE(RectExtensions::Contains(rect, {1, 1, 8, 8}));
  EXPECT_FALSE(RectExtensions::Contains(rect, {0, 1, 8, 8}));   // touches the left side
  EXPECT_FALSE(RectExtensions::Contains(rect, {1, 1, 9, 8}));   // touches the right side
  EXPECT_FALSE(RectExtensions::Contains(rect, {1, 1, 8, 9}));   // touches the top
  EXPECT_FALSE(RectExtensions::Contains(rect, {5, 5, 10, 2}));  // sticks out
  EXPECT_EQ(game::VectorExtensions::ToVector3({1, 2}, 3), engine::Vector3(1, 2, 3));
}

}  // namespace
