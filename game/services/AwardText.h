#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Field reading of award and goal parameter texts; a malformed number reads as none.
class AwardText {
 public:
  // Every field, empty ones included ("a;;b" gives three).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  static std::optional<int> ToInt(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
};

}  // namespace game
