/*
 * Sizes a grid from its number of participating children and places those that implement IGridRank
 * at their own row and column. ReSize has to run before ReLayoutChilds, which measures from the
 * rectangle's current size.
 */
#include "game/ui/MiniGridLayoutGroup.h"

#include <algorithm>

#include "game/ui/IGridRank.h"

namespace game {

void MiniGridLayoutGroup::ReSize() {
  int count = 0;
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i) {
    engine::Ref<engine::SceneObject> child = sceneObject().GetChild(i);
    count += child && Counts(*child) ? 1 : 0;
  }
  // Keeps the division below valid when the constraint is zero or negative.
  const int k = std::max(1, m_ConstraintCount);
  // One line more than the division gives, also when it comes out even.
  const int lines = count / k + 1;
  const int columns = m_Constraint == Constraint::FixedColumnCount ? k : lines;
  const int rows = m_Constraint == Constraint::FixedColumnCount ? lines : k;
  // Five children in two fixed columns give 5 / 2 + 1 = 3 rows, so 100 by 100 cells without
  // padding or spacing need 200 by 300.
  const float width = m_CellSize.x * columns + _padding.left + _padding.right + m_Spacing.x * (columns - 1);
  const float height = m_CellSize.y * rows + _padding.top + _padding.bottom + m_Spacing.y * (rows - 1);
  Rect().SetSize({width, height});
}

void MiniGridLayoutGroup::ReLayoutChilds(bool /*center*/) {
  const engine::Vector2 size = Rect().size();
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i) {
    engine::Ref<engine::SceneObject> child = sceneObject().GetChild(i);
    if (!child || !Counts(*child)) {
      continue;
    }
    IGridRank* rank = nullptr;
    for (std::size_t c = 0; c < child->componentCount() && rank == nullptr; ++c) {
      rank = dynamic_cast<IGridRank*>(child->GetComponentAt(c).Get());
    }
    if (rank == nullptr) {
      continue;
    }
    // Children that are not marked dirty keep their place, even if the grid's size has changed.
    if (rank->PosDirty()) {
      const float column = static_cast<float>(rank->Column());
      const float row = static_cast<float>(rank->Row());
      // Measured from the grid's centre with y upwards: in that 200 by 300 grid, row 0 and column
      // 1 land at (50, 100).
      engine::RectTransform::Of(*child)->SetLocalPosition(
          {-size.x / 2 + _padding.left + m_Spacing.x * column + (column + 0.5f) * m_CellSize.x,
           size.y / 2 - (m_Spacing.y * row + _padding.top + (row + 0.5f) * m_CellSize.y), 0});
    }
    rank->SetPosDirty(false);
  }
}

}  // namespace game
