/*
 * Rebuilds the list of developer switches from the DebugName enumeration and the descriptions
 * attached to its members.
 */
#include "game/debug/DebugConfigList.h"

#include <string>

#include "game/debug/DebugNameAttributes.h"

namespace game {

void DebugConfigList::Reset() {
  debugConfigList.clear();
  for (int value = 0; value < static_cast<int>(DebugName::Count); ++value) {
    const auto name = static_cast<DebugName>(value);
    DebugConfigModel model{std::nullopt, name, false};
    // A switch without a description keeps nullopt here and still gets its record.
    if (const auto description = EnumHelper::GetAttributeOfType<DescriptionAttribute>(name)) {
      model.description = std::string(description->text);
    }
    debugConfigList.push_back(std::move(model));
  }
}

}  // namespace game
