/*
 * Gives the vector tests one check for all three components, to within 1e-4, that evaluates the
 * tested expression once.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

/* The do-while makes the checks a single statement, so the macro also works under an if without
   braces. */
#define EXPECT_VEC3_NEAR(actual, ex, ey, ez)      \
  do {                                            \
    const engine::Vector3 v_ = (actual);          \
    EXPECT_NEAR(v_.x, (ex), 1e-4f) << "x";        \
    EXPECT_NEAR(v_.y, (ey), 1e-4f) << "y";        \
    EXPECT_NEAR(v_.z, (ez), 1e-4f) << "z";        \
  } while (0)
