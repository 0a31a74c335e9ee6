#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The ordered list of sorting-layer names; a later layer draws above an earlier one.
// "Default" is always there; an unknown name counts as "Default".
class SortingLayers {
 public:
  static void SetNames(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  static int Rank(std::string_view name);
  // Back to the single "Default" layer (tests).
  static void Reset();
};

}  // namespace engine
