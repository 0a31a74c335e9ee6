/*
 * Checks a region of dirty rectangles against plain per-pixel arrays and linear scans. Random
 * rectangles go into the region and, clipped by hand, into an array; the region's own list must
 * then cover that array without overlap, and its lookup must agree with a scan of the list. A
 * second test passes the limit on rectangles and sees them collapse into one.
 */
#include "engine/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

// Every pixel added is covered exactly once, and a lookup finds exactly the rectangles a
// brute-force scan finds, whether the region is scanned or looked up through its grid.
TEST(DirtyRegion, CoversWhatWasAddedOnceAndFindsWhatOverlaps) {
  for (int count : {3, 40, 400}) {
    SCOPED_TRACE(count);
    // Seeding with the count gives the same rectangles on each run, so a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(count));
    // The ranges reach past the 300 by 500 area on purpose: a rectangle at x = -20 with side 1
    // ends at -19, wholly outside, while one at x = 290 with side 30 has to be cut to 290 to 299.
    std::uniform_int_distribution<int> x(-20, 300), y(-20, 500), side(1, 40);
    DirtyRegion region(300, 500);
    std::vector<int> added(300 * 500, 0);
    for (int i = 0; i < count; ++i) {
      const int x0 = x(random), y0 = y(random);
      const PixelRect r{x0, y0, x0 + side(random), y0 + side(random)};
      region.Add(r);
      for (int py = std::max(0, r.y0); py < std::min(500, r.y1); ++py) {
        for (int px = std::max(0, r.x0); px < std::min(300, r.x1); ++px) added[static_cast<std::size_t>(py * 300 + px)] = 1;
      }
    }
    std::vector<int> covered(300 * 500, 0);
    for (const PixelRect& r : region.rects()) {
      ASSERT_FALSE(r.empty());
      ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 300 && r.y1 <= 500);
      for (int py = r.y0; py < r.y1; ++py) {
        for (int px = r.x0; px < r.x1; ++px) ++covered[static_cast<std::size_t>(py * 300 + px)];
      }
    }
    for (std::size_t i = 0; i < covered.size(); ++i) {
      ASSERT_LE(covered[i], 1) << "rectangles overlap at " << i;
      // The region may cover more than was added, so covered 1 with added 0 passes; covered 0 with
      // added 1 fails.
      ASSERT_GE(covered[i], added[i]) << "an added pixel is missing at " << i;
    }
    for (int i = 0; i < 50; ++i) {
      const int x0 = x(random), y0 = y(random);
      const PixelRect probe{x0, y0, x0 + side(random) * 3, y0 + side(random) * 3};
      std::vector<PixelRect> expected, found;
      for (const PixelRect& r : region.rects()) {
        if (r.Overlaps(probe)) expected.push_back(r);
      }
      region.ForEachOverlapping(probe, [&](const PixelRect& r) { found.push_back(r); });
      // Sorting makes the comparison independent of the order in which the lookup visits
      // rectangles. The listed ones are disjoint and not empty, so no two share a top left corner
      // and the order is unambiguous.
      auto order = [](const PixelRect& a, const PixelRect& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; };
      std::sort(expected.begin(), expected.end(), order);
      std::sort(found.begin(), found.end(), order);
      ASSERT_EQ(found, expected);
    }
  }
}

TEST(DirtyRegion, TooManyRectanglesBecomeTheOneAroundThemAll) {
  DirtyRegion region(4000, 4000);
  // The inclusive bound adds one rectangle more than the limit. They are 1 px wide with 2 px gaps,
  // and the last one ends at 3 * kMaxRects + 1, which is the right edge expected below.
  for (int i = 0; i <= DirtyRegion::kMaxRects; ++i) {
    region.Add({3 * i, 0, 3 * i + 1, 1});
  }
  ASSERT_EQ(region.rects().size(), 1u);
  EXPECT_EQ(region.rects()[0], (PixelRect{0, 0, 3 * DirtyRegion::kMaxRects + 1, 1}));
  region.Clear();
  EXPECT_TRUE(region.empty());
}

}  // namespace
