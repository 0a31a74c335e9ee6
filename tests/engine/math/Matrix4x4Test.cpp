/*
 * Pins down the conventions of Matrix4x4 with points worked out by hand: the order inside TRS, the
 * order of a product, the inverse, and the box on the plane that a matrix maps into a given
 * rectangle.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <optional>

#include "MathTestUtil.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler({0, 0, 90}), {2, 3, 1});
  // (1,1) scales to (2,3), rotates to (-3,2), moves to (7,2).
  EXPECT_VEC3_NEAR(m.MultiplyPoint({1, 1, 0}), 7, 2, 0);
  // A vector is a direction, so the move by 10 is left out and the result stays at (-3,2).
  EXPECT_VEC3_NEAR(m.MultiplyVector({1, 1, 0}), -3, 2, 0);
}

TEST(Matrix4x4, NegativeScaleAndMirrorInvert) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler({0, 180, 0}), {-1, 2, 1});
  // x: -1 flips, then the yaw flips back: (5,1,0) -> (-5,2,0) -> (5,2,0) -> (6,4,3).
  EXPECT_VEC3_NEAR(m.MultiplyPoint({5, 1, 0}), 6, 4, 3);
  const Matrix4x4 inv = m.Inverse();
  EXPECT_VEC3_NEAR(inv.MultiplyPoint({6, 4, 3}), 5, 1, 0);
  // The matrix times its inverse must leave any point where it was, not just the one used above.
  EXPECT_VEC3_NEAR((m * inv).MultiplyPoint({7, -8, 9}), 7, -8, 9);
}

TEST(Matrix4x4, ProductAppliesRightFirst) {
  const Matrix4x4 parent = Matrix4x4::TRS({0, 5, 0}, Quaternion::identity(), {2, 2, 2});
  const Matrix4x4 child = Matrix4x4::Translate({1, 0, 0});
  // The child moves the origin to (1,0,0), then the parent doubles and lifts it to (2,5,0). The
  // other order would give (1,5,0).
  EXPECT_VEC3_NEAR((parent * child).MultiplyPoint({0, 0, 0}), 2, 5, 0);
}

TEST(Matrix4x4, SingularInverseIsIdentity) {
  // A scale of 0 loses x for good, so there is no inverse; the caller gets identity and the point
  // comes back unchanged.
  const Matrix4x4 m = Matrix4x4::Scale({0, 1, 1});
  EXPECT_VEC3_NEAR(m.Inverse().MultiplyPoint({3, 4, 5}), 3, 4, 5);
}

TEST(Matrix4x4, PlanePreimageIsTheBoxThatLandsInARectangle) {
  struct Case {
    const char* name;
    Matrix4x4 m;
    std::optional<Rect> expected;
  };
  const Rect screen(0, 0, 100, 50);
  // In the second case x' = 2x + 10 covers 0..100 for x from -5 to 45, and y' = -5y + 20 covers
  // 0..50 for y from 4 down to -6. The negative scale swaps the edges, yet the box keeps a
  // positive height of 10. In the third, (x,y) lands at (-y,x), so y runs from -100 to 0.
  const Case cases[] = {
      {"identity", Matrix4x4::identity(), screen},
      {"scaled and moved", Matrix4x4::TRS({10, 20, 0}, Quaternion::identity(), {2, -5, 1}), Rect(-5, -6, 50, 10)},
      {"turned a quarter", Matrix4x4::Rotate(Quaternion::Euler({0, 0, 90})), Rect(0, -100, 50, 100)},
      {"flat in z only still maps the plane", Matrix4x4::Scale({1, 1, 0}), screen},
      {"flattened to a line", Matrix4x4::Scale({0, 1, 1}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Rect> box = c.m.PlanePreimage(screen);
    // Must stop the test on a mismatch, since the checks below read the expected box whenever
    // there is a result.
    ASSERT_EQ(box.has_value(), c.expected.has_value());
    if (box) {
      EXPECT_NEAR(box->x, c.expected->x, 1e-3f);
      EXPECT_NEAR(box->y, c.expected->y, 1e-3f);
      EXPECT_NEAR(box->width, c.expected->width, 1e-3f);
      EXPECT_NEAR(box->height, c.expected->height, 1e-3f);
    }
  }
}
