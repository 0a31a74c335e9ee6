/*
 * Keeps a list of rectangles clipped to the target, and derives from it a grid that lists, for
 * each cell, the rectangles touching it. Add and Clear change the list and mark the grid stale;
 * ForEachOverlapping calls BuildGrid once the list is long enough to be worth it, so the grid is
 * rebuilt at most once between changes.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>

namespace engine {

// Rounded up, so a partial cell at the edge counts: a width of 100 gives (100 + 63) / 64 = 2
// columns.
DirtyRegion::DirtyRegion(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      columns_((width_ + kCell - 1) / kCell),
      rows_((height_ + kCell - 1) / kCell) {}

void DirtyRegion::Clear() {
  rects_.clear();
  gridBuilt_ = false;
}

long long DirtyRegion::area() const {
  long long sum = 0;
  for (const PixelRect& r : rects_) sum += r.area();
  return sum;
}

void DirtyRegion::Add(const PixelRect& rect) {
  PixelRect r = rect.Intersect({0, 0, width_, height_});
  if (r.empty()) {
    return;
  }
  gridBuilt_ = false;
  // Whatever the new rectangle overlaps joins it; the grown one may overlap more.
  for (std::size_t i = 0; i < rects_.size();) {
    if (rects_[i].Overlaps(r)) {
      r = r.Union(rects_[i]);
      rects_[i] = rects_.back();
      rects_.pop_back();
      // Starts over, since rectangles already passed may touch the grown one.
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
  if (rects_.size() > static_cast<std::size_t>(kMaxRects)) {
    PixelRect all;
    for (const PixelRect& each : rects_) all = all.Union(each);
    rects_.assign(1, all);
  }
}

void DirtyRegion::BuildGrid() const {
  if (gridBuilt_) {
    return;
  }
  gridBuilt_ = true;
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cells + 1, 0);
  auto forCells = [&](const PixelRect& r, auto&& f) {
    // The far edges are exclusive: a rectangle ending at 64 stays in cell 0.
    for (int cy = r.y0 / kCell; cy <= (r.y1 - 1) / kCell; ++cy) {
      for (int cx = r.x0 / kCell; cx <= (r.x1 - 1) / kCell; ++cx) {
        f(static_cast<std::size_t>(cy * columns_ + cx));
      }
    }
  };
  for (const PixelRect& r : rects_) {
    // Counted one place ahead, so the running sum turns counts 2, 0, 1 into starts 0, 2, 2, 3.
    forCells(r, [&](std::size_t cell) { ++cellStart_[cell + 1]; });
  }
  for (std::size_t c = 0; c < cells; ++c) {
    cellStart_[c + 1] += cellStart_[c];
  }
  cellRects_.resize(static_cast<std::size_t>(cellStart_[cells]));
  std::vector<int>& fill = cellRectsFill_;
  fill.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    forCells(rects_[i], [&](std::size_t cell) { cellRects_[static_cast<std::size_t>(fill[cell]++)] = static_cast<int>(i); });
  }
  if (seen_.size() < rects_.size()) {
    seen_.resize(rects_.size(), 0u);
  }
}

}  // namespace engine
