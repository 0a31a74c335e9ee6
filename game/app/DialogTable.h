#pragma once

#include <span>

#include "game/ui/DialogRow.h"

namespace game {

// Every dialog of the game, one row each, in id order.
class DialogTable {
 public:
  static std::span<const DialogRow> Rows();
  // Hands the rows to the dialog framework and registers their view templates.
  static void Install();
};

}  // namespace game
