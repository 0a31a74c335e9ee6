#pragma once

#include <span>
#include <string_view>

#include "game/ui/DialogRow.h"

namespace game {

// The view template of every dialog, from the dialog table that the start-up installs.
class UIResourceDefine {
 public:
  // Later look-ups read these rows; each row's builder is registered under its path.
  static void SetDialogTable(std::span<const DialogRow> rows);
  static std::span<const DialogRow> DialogTable();
  // The template path of a dialog; empty for ids without a row (0, 42 and numbers outside the
  // table) and before a table is installed.
  static std::string_view GetDialogPath(DialogID dialogId);
};

}  // namespace game
