#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/ui/DialogID.h"

namespace game {

// The view template of every dialog.
class UIResourceDefine {
 public:
  // Filled once, at first use.
  static const std::map<DialogID, std::string>& DialogPaths();
  // The template path of a dialog; empty for 0, 42 and numbers outside the table.
  static std::string_view GetDialogPath(DialogID dialogId);
};

}  // namespace game
