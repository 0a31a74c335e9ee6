/*
 * Keeps one process-wide list of layer names and turns a name into its index, which serves as its
 * drawing rank.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
  // Rank falls back on this entry, so a list without it gets it at the front, as the lowest layer.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) {
    names.insert(names.begin(), "Default");
  }
  Names() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() { return Names(); }

int SortingLayers::Rank(std::string_view name) {
  const auto& n = Names();
  auto it = std::find(n.begin(), n.end(), name);
  if (it == n.end()) {
    it = std::find(n.begin(), n.end(), "Default");
  }
  return static_cast<int>(it - n.begin());
}

void SortingLayers::Reset() { Names() = {"Default"}; }

}  // namespace engine
