#include "game/core/CalculateUtil.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {
namespace {

// A part that is not a whole number counts as 0, so a malformed version never stops the update gate.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) {
      engine::Log::Warning(engine::Format("[Version] not a whole number: \"{0}\" in \"{1}\"", part, version));
      value = 0;
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) {
      return parts;
    }
    start = dot + 1;
  }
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

}  // namespace game
