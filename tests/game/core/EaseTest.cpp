/*
 * Checks the easing curves at their end points, at known sample values and where they overshoot.
 * The curves are looked up by type number, and the last test feeds that lookup numbers outside the
 * range 0 to 18.
 */
#include "game/core/Ease.h"

#include <gtest/gtest.h>

namespace {

using game::Ease;
using game::EaseType;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (int type = 0; type <= 18; ++type) {
    const game::Easer& ease = Ease::FromType(static_cast<EaseType>(type));
    EXPECT_NEAR(ease(0), 0, 1e-5) << type;
    EXPECT_NEAR(ease(1), 1, 1e-5) << type;
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    EaseType type;
    float t;
    float value;
  };
  // QuadInOut at 0.25 is 2 * 0.25^2 = 0.125, CubeInOut at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and
  // SineOut at 1/3 is sin(30 degrees) = 0.5.
  const Case cases[] = {
      {EaseType::Linear, 0.3f, 0.3f},      {EaseType::QuadIn, 0.5f, 0.25f},
      {EaseType::QuadOut, 0.5f, 0.75f},    {EaseType::QuadInOut, 0.25f, 0.125f},
      {EaseType::CubeIn, 0.5f, 0.125f},    {EaseType::CubeOut, 0.5f, 0.875f},
      {EaseType::CubeInOut, 0.75f, 0.9375f}, {EaseType::SineInOut, 0.5f, 0.5f},
      {EaseType::ExpoInOut, 0.5f, 0.5f},   {EaseType::ElasticInOut, 0.5f, 0.5f},
      {EaseType::BackInOut, 0.5f, 0.5f},   {EaseType::SineOut, 1.0f / 3, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Ease::FromType(c.type)(c.t), c.value, 1e-5) << static_cast<int>(c.type);
  }
  // The back curves overshoot: below 0 early on for In, above 1 late for Out.
  EXPECT_LT(Ease::BackIn(0.2f), 0);
  EXPECT_GT(Ease::BackOut(0.8f), 1);
}

TEST(Ease, FromTypeFallsBackToLinear) {
  EXPECT_FLOAT_EQ(Ease::FromType(static_cast<EaseType>(19))(0.4f), 0.4f);
  EXPECT_FLOAT_EQ(Ease::FromType(static_cast<EaseType>(-1))(0.4f), 0.4f);
  // A valid type must not fall back as well: QuadIn gives 0.16 here, Linear 0.4.
  EXPECT_FLOAT_EQ(Ease::FromType(EaseType::QuadIn)(0.4f), Ease::QuadIn(0.4f));
}

}  // namespace
