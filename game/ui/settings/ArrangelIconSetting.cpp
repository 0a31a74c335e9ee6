/*
 * Finds a town's row of sprite ids by a linear search that skips empty rows; the result points
 * into the setting's own vector, or is null when no row has the theme.
 */
#include "game/ui/settings/ArrangelIconSetting.h"

#include "game/ui/UIConfigService.h"

namespace game {

const ArranglIconConfig* ArrangelIconSetting::GetArranglIconConfig(::game::EventTheme theme) const {
  for (const auto& row : _arranglIconConfigs) {
    if (row && row->EventTheme() == theme) {
      return &*row;
    }
  }
  return nullptr;
}

const ArranglIconConfig* ArrangelIconSetting::CurArranglIconConfig() const {
  return GetArranglIconConfig(static_cast<::game::EventTheme>(UIConfigService::CurrentContentTheme()));
}

}  // namespace game
