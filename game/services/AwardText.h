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
  // Finite numbers only: "nan" and "inf" read as none.
  static std::optional<double> ToDouble(std::string_view text);
  // Whether an award amount, or one bound of an amount range, fits its kind: cash is any finite
  // number, every other kind a 32-bit whole number once rounded; a range is drawn in single
  // precision, so its bounds must also lie within it.
  static bool FitsKind(double amount, bool cash, bool rangeBound);
};

}  // namespace game
