/*
 * Replaces four generic sprite tags with the ids in the current town's row, one pass over the text
 * per tag. The type selects a single tag or all of them; other tags stay as written.
 */
#include "game/ui/GraphicMixedUtil.h"

#include "engine/core/StringFormat.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/ArrangelIconSetting.h"

namespace game {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so replacing a tag with an identical one still
  // ends.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string GraphicMixedUtil::GraphicMixedFormat(std::string text, GraphicMixedType type) {
  const auto setting = UIConfigService::Instance().ArrangelIconSetting();
  // The row is null both without a setting and without a current row, and the text then returns
  // untouched.
  const ArranglIconConfig* row = setting ? setting->CurArranglIconConfig() : nullptr;
  if (row == nullptr) {
    return text;
  }
  const bool all = type == GraphicMixedType::All;
  if (all || type == GraphicMixedType::Cashs) {
    ReplaceAll(text, "<sprite=1>", engine::Format(spriteFormat, row->CashsIconId()));
  }
  if (all || type == GraphicMixedType::Cola) {
    ReplaceAll(text, "<sprite=4>", engine::Format(spriteFormat, row->ColaIconId()));
  }
  if (all || type == GraphicMixedType::Cash) {
    ReplaceAll(text, "<sprite=11>", engine::Format(spriteFormat, row->CashIconId()));
  }
  if (all || type == GraphicMixedType::SmallCash) {
    ReplaceAll(text, "<sprite=10>", engine::Format(spriteFormat, row->SmallCashIconId()));
  }
  return text;
}

}  // namespace game
