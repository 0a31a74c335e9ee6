/*
 * Checks curve evaluation against values worked out by hand: straight and eased curves, explicit
 * tangents, and keys added one at a time. A key is written as time, value, incoming slope,
 * outgoing slope. Each test builds its own curve, so no state passes between them.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, LinearCurveIsExactBetweenKeysAndHoldsOutside) {
  const AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
  EXPECT_NEAR(c.Evaluate(0.5f), 2.5f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(1.5f), 7.5f, 1e-5f);
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 10.0f);
}

TEST(AnimationCurve, FlatTangentsGiveSmoothStep) {
  const AnimationCurve c = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // 3t^2 - 2t^3
  EXPECT_NEAR(c.Evaluate(0.25f), 0.15625f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
  // Leaving 0 with slope 4 and arriving at 1 with slope 0, over one second: h10 term adds 4*t(1-t)^2.
  const AnimationCurve c({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f + 4.0f * 0.125f, 1e-5f);
}

TEST(AnimationCurve, KeysAreSortedReplacedAndSteppable) {
  AnimationCurve c;
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 0.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // Infinite slopes turn a segment into a step that holds its left key, so 1.9 still reads 1. The
  // second key at time 2 replaces the first, which leaves two keys and a value of 7.
  c.AddKey({2.0f, 5.0f, inf, inf});
  c.AddKey({0.0f, 1.0f, inf, inf});
  c.AddKey({2.0f, 7.0f, inf, inf});
  ASSERT_EQ(c.keys().size(), 2u);
  EXPECT_FLOAT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.9f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 7.0f);
  EXPECT_FLOAT_EQ(c.length(), 2.0f);
}
