/*
 * Fixes the direction and order of Euler rotations by turning unit vectors, then checks the way
 * back to angles and the inverse. Positive quarter turns take x to y, y to z and z to x.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

using engine::Quaternion;
using engine::Vector3;

TEST(Quaternion, EulerRotatesAboutEachAxis) {
  EXPECT_VEC3_NEAR(Quaternion::Euler({0, 0, 90}) * Vector3(1, 0, 0), 0, 1, 0);
  EXPECT_VEC3_NEAR(Quaternion::Euler({90, 0, 0}) * Vector3(0, 1, 0), 0, 0, 1);
  EXPECT_VEC3_NEAR(Quaternion::Euler({0, 90, 0}) * Vector3(0, 0, 1), 1, 0, 0);
}

TEST(Quaternion, YawOf180MirrorsXAndZ) {
  const Quaternion q = Quaternion::Euler({0, 180, 0});
  EXPECT_VEC3_NEAR(q * Vector3(2, 3, 4), -2, 3, -4);
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
  // z 90 takes x to y; x 90 then takes y to z; y 90 takes z to x.
  EXPECT_VEC3_NEAR(Quaternion::Euler({90, 90, 90}) * Vector3(1, 0, 0), 1, 0, 0);
  // The z turn leaves this vector alone, the x turn takes it to -y, and the y turn leaves that
  // alone.
  EXPECT_VEC3_NEAR(Quaternion::Euler({90, 90, 90}) * Vector3(0, 0, 1), 0, -1, 0);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 180, 0}, {10, 20, 30}, {0, 0, 270}, {45, 300, 15}, {90, 0, 0}};
  for (const Vector3& e : cases) {
    // The rotations are compared, not the angles, because different angles can give the same
    // rotation, as happens when x is 90.
    const Quaternion q = Quaternion::Euler(e);
    const Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_VEC3_NEAR(Quaternion::Euler({10, 20, 30}).eulerAngles(), 10, 20, 30);
  // Angles come back as positive values, so -90 reads as 270.
  EXPECT_VEC3_NEAR(Quaternion::Euler({0, 0, -90}).eulerAngles(), 0, 0, 270);
}

TEST(Quaternion, InverseUndoesRotation) {
  const Quaternion q = Quaternion::Euler({30, 60, 10});
  EXPECT_VEC3_NEAR(q.Inverse() * (q * Vector3(1, 2, 3)), 1, 2, 3);
}
