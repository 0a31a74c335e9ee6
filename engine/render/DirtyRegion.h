#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

// The pixels of a target that must be drawn again, as rectangles that never overlap, so each
// pixel is redrawn once. A rectangle added over others merges with them into the rectangle
// around them all; past a limit of rectangles the region becomes the one around everything.
class DirtyRegion {
 public:
  static constexpr int kMaxRects = 1024;

  DirtyRegion(int width, int height);

  // Limited to the target.
  void Add(const PixelRect& rect);
  void AddWhole() { Add({0, 0, width_, height_}); }
  void Clear();

  bool empty() const { return rects_.empty(); }
  const std::vector<PixelRect>& rects() const { return rects_; }
  long long area() const;

  // Calls visit(rect) for each rectangle that overlaps bounds.
  template <class F>
  void ForEachOverlapping(const PixelRect& bounds, F&& visit) const;

 private:
  static constexpr int kCell = 64;  // side of the cells of the lookup grid, in pixels
  static constexpr std::size_t kGridFrom = 8;  // fewer rectangles are simply scanned

  void BuildGrid() const;

  int width_;
  int height_;
  std::vector<PixelRect> rects_;
  // Rectangles by grid cell (cell c lists cellRects_[cellStart_[c] .. cellStart_[c + 1])),
  // built on the first lookup after a change.
  int columns_;
  int rows_;
  mutable bool gridBuilt_ = false;
  mutable std::vector<int> cellStart_;
  mutable std::vector<int> cellRects_;
  mutable std::vector<int> cellRectsFill_;  // next free place per cell while building
  mutable std::vector<std::uint32_t> seen_;  // per rectangle: the lookup that last visited it
  mutable std::uint32_t lookup_ = 0;
};

template <class F>
void DirtyRegion::ForEachOverlapping(const PixelRect& bounds, F&& visit) const {
  if (bounds.empty()) {
    return;
  }
  if (rects_.size() < kGridFrom) {
    for (const PixelRect& r : rects_) {
      if (r.Overlaps(bounds)) visit(r);
    }
    return;
  }
  BuildGrid();
  if (++lookup_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    lookup_ = 1;
  }
  const int cx0 = std::clamp(bounds.x0 / kCell, 0, columns_ - 1), cx1 = std::clamp((bounds.x1 - 1) / kCell, 0, columns_ - 1);
  const int cy0 = std::clamp(bounds.y0 / kCell, 0, rows_ - 1), cy1 = std::clamp((bounds.y1 - 1) / kCell, 0, rows_ - 1);
  for (int cy = cy0; cy <= cy1; ++cy) {
    for (int cx = cx0; cx <= cx1; ++cx) {
      const std::size_t cell = static_cast<std::size_t>(cy * columns_ + cx);
      for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const auto index = static_cast<std::size_t>(cellRects_[static_cast<std::size_t>(k)]);
        if (seen_[index] != lookup_) {
          seen_[index] = lookup_;
          if (rects_[index].Overlaps(bounds)) visit(rects_[index]);
        }
      }
    }
  }
}

}  // namespace engine
