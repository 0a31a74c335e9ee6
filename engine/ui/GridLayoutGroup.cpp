/*
 * Works out a grid's column and row counts, its preferred size and the position of its children.
 * The columns are settled first, because the rows, the size and each child's cell follow from
 * them. The size is left in preferred_, which the base class hands to callers.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayout() {
  RectTransform* self = Self();
  if (!self) {
    return;
  }
  const std::vector<Ref<RectTransform>> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  const Vector2 size = self->rect().size();
  // Counts are worked out in 64 bits and saturate at int's limit: a count near it, or a tiny
  // cell in a flexible grid, would overflow.
  const std::int64_t count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns_ = static_cast<int>(count);
      break;
    case Constraint::FixedRowCount:
      // Rounded up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns. With no children the
      // lower bound of 1 keeps the divisions by columns_ valid.
      columns_ = static_cast<int>(std::max<std::int64_t>(1, (n + count - 1) / count));
      break;
    case Constraint::Flexible: {
      // The last column needs no gap after it, so one spacing is added: a width of 320 without
      // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
      const float room = size.x - paddingLeft - paddingRight + spacing.x;
      const float step = cellSize.x + spacing.x;
      const float fit = step > 0 ? std::floor(room / step + 1e-4f) : 1.0f;
      constexpr float kIntLimit = 2147483648.0f;  // 2^31
      // Casting a float beyond int's range is undefined, so the limit is tested first.
      columns_ = fit >= kIntLimit ? INT_MAX : fit >= 1.0f ? static_cast<int>(fit) : 1;
      break;
    }
  }
  rows_ = n > 0 ? static_cast<int>((n + std::int64_t{columns_} - 1) / columns_) : 0;
  const int usedColumns = std::min(columns_, std::max(1, n));
  const float gridW = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
  const float gridH = rows_ > 0 ? static_cast<float>(rows_) * cellSize.y + static_cast<float>(rows_ - 1) * spacing.y : 0.0f;
  preferred_ = {gridW + paddingLeft + paddingRight, gridH + paddingTop + paddingBottom};
  // Alignment shares out only spare room; a grid larger than its rectangle starts at the padding.
  const float x0 = paddingLeft + std::max(0.0f, size.x - preferred_.x) * AlignX();
  const float y0 = paddingTop + std::max(0.0f, size.y - preferred_.y) * AlignY();
  for (int i = 0; i < n; ++i) {
    const int col = i % columns_;
    const int row = i / columns_;
    Place(*children[static_cast<std::size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
          y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
  }
}

void GridLayoutGroup::CopyStateFrom(const Component& original) {
  LayoutGroup::CopyStateFrom(original);
  CopyMembers(*this, original, &GridLayoutGroup::cellSize, &GridLayoutGroup::spacing, &GridLayoutGroup::constraint,
              &GridLayoutGroup::constraintCount);
}

}  // namespace engine
