#include "game/core/CalculateUtil.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {
namespace {

// The dotted parts as whole numbers; a part that is not one counts as 0 and clears whole.
std::vector<int> VersionParts(std::string_view version, bool& whole) {
  std::vector<int> parts;
  whole = true;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
      whole = false;
      value = 0;
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) {
      return parts;
    }
    start = dot + 1;
  }
}

// A malformed version never stops the update gate by itself: its odd parts count as 0.
std::vector<int> VersionParts(std::string_view version) {
  bool whole = true;
  std::vector<int> parts = VersionParts(version, whole);
  if (!whole) {
    engine::Log::Warning(engine::Format("[Version] not a whole-number version: \"{0}\"", version));
  }
  return parts;
}

}  // namespace

int CalculateUtil::CompareVersionName(std::string_view firstVersionName, std::string_view secondVersionName) {
  const std::vector<int> first = VersionParts(firstVersionName);
  const std::vector<int> second = VersionParts(secondVersionName);
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    if (first[i] != second[i]) {
      return first[i] - second[i];
    }
  }
  return static_cast<int>(first.size()) - static_cast<int>(second.size());
}

bool CalculateUtil::IsVersionName(std::string_view versionName) {
  bool whole = true;
  VersionParts(versionName, whole);
  return whole;
}

}  // namespace game
