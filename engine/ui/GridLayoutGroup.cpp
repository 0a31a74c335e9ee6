#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayout() {
  RectTransform* self = Self();
  if (!self) {
    return;
  }
  const std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  const Vector2 size = self->rect().size();
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns_ = count;
      break;
    case Constraint::FixedRowCount:
      columns_ = std::max(1, (n + count - 1) / count);
      break;
    case Constraint::Flexible: {
      const float room = size.x - paddingLeft - paddingRight + spacing.x;
      const float step = cellSize.x + spacing.x;
      columns_ = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f))) : 1;
      break;
    }
  }
  rows_ = n > 0 ? (n + columns_ - 1) / columns_ : 0;
  const int usedColumns = std::min(columns_, std::max(1, n));
  const float gridW = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
  const float gridH = rows_ > 0 ? static_cast<float>(rows_) * cellSize.y + static_cast<float>(rows_ - 1) * spacing.y : 0.0f;
  preferred_ = {gridW + paddingLeft + paddingRight, gridH + paddingTop + paddingBottom};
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
