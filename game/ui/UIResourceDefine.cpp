/*
 * Keeps the installed dialog rows in one function-local static and answers path look-ups by
 * scanning them.
 */
#include "game/ui/UIResourceDefine.h"

#include <string>

#include "engine/templates/Templates.h"

namespace game {
namespace {

std::span<const DialogRow>& InstalledRows() {
  static std::span<const DialogRow> rows;
  return rows;
}

}  // namespace

void UIResourceDefine::SetDialogTable(std::span<const DialogRow> rows) {
  // The span doesn't own its rows, so their storage must outlive every later look-up.
  InstalledRows() = rows;
  for (const DialogRow& row : rows) {
    // A row without a builder still answers path look-ups.
    if (row.build != nullptr) {
      engine::Templates::Register(std::string(row.path), row.build);
    }
  }
}

std::span<const DialogRow> UIResourceDefine::DialogTable() { return InstalledRows(); }

std::string_view UIResourceDefine::GetDialogPath(DialogID dialogId) {
  for (const DialogRow& row : InstalledRows()) {
    // The first row with the id wins.
    if (row.id == dialogId) {
      return row.path;
    }
  }
  return {};
}

}  // namespace game
