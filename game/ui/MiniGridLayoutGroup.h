#pragma once

#include "engine/math/Vector2.h"
#include "game/ui/MiniLayoutGroup.h"

namespace game {

// Cells of a fixed size; a child is placed at its row and column when it says it moved.
class MiniGridLayoutGroup : public MiniLayoutGroup {
 public:
  enum class Constraint { FixedColumnCount = 0, FixedRowCount = 1 };

  engine::Vector2 m_CellSize{100, 100};
  engine::Vector2 m_Spacing{0, 0};
  Constraint m_Constraint = Constraint::FixedColumnCount;
  int m_ConstraintCount = 2;

  void ReSize() override;
  void ReLayoutChilds(bool center = true) override;
};

}  // namespace game
