#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::LumoPlacementLookup {

// The first placement model whose key is exactly key; none when there is none.
template <class Placement>
const Placement* Find(const std::vector<Placement>& placements, std::string_view key, std::string Placement::*keyField) {
  for (const Placement& placement : placements) {
    if (placement.*keyField == key) {
      return &placement;
    }
  }
  return nullptr;
}

// The 1-based position of the first unit with exactly that id in the key's list; -1 when no unit
// (or no list) has it.
template <class Placement, class Unit>
int Order(const std::vector<Placement>& placements, std::string_view key, std::string_view placementId,
          std::string Placement::*keyField, std::vector<Unit> Placement::*unitsField, std::string Unit::*idField) {
  const Placement* placement = Find(placements, key, keyField);
  if (!placement) {
    return -1;
  }
  const std::vector<Unit>& units = placement->*unitsField;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].*idField == placementId) {
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

}  // namespace game::LumoPlacementLookup
