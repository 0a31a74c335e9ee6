/*
 * Checks the easing curves in three ways: sampled values against a table, end points and clamping
 * for a run of enumerators, and lookup by name.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::EvaluateEase;

TEST(Ease, KnownValuesAtMidpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad is sampled in both halves: 2 * 0.25^2 = 0.125 and 1 - 2 * 0.25^2 = 0.875. InCirc at
  // 0.6 gives 1 - sqrt(1 - 0.36) = 0.2.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InCirc, 0.6f, 0.2f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  }
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
  // Relies on the enumerators running from zero to InOutBounce without gaps; an ease declared
  // after InOutBounce would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f) << i;
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f) << i;
    EXPECT_FLOAT_EQ(EvaluateEase(e, -3.0f), 0.0f) << i;
    EXPECT_FLOAT_EQ(EvaluateEase(e, 7.0f), 1.0f) << i;
    // Continuity near the ends: no jump at the clamp.
    EXPECT_NEAR(EvaluateEase(e, 0.999f), 1.0f, 0.05f) << i;
  }
}

TEST(Ease, NamesMapToEases) {
  EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(engine::EaseFromName("InOutBounce"), Ease::InOutBounce);
  EXPECT_EQ(engine::EaseFromName("Linear"), Ease::Linear);
  // Lookup is case-sensitive, and a name that does not match gives an empty optional.
  EXPECT_FALSE(engine::EaseFromName("outback").has_value());
}
