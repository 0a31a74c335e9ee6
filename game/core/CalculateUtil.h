#pragma once

#include <string_view>

namespace game {

class CalculateUtil {
 public:
  // Compares dotted versions part by part as whole numbers; negative when the first is older.
  // Equal common parts compare by the number of parts ("1.2" < "1.2.0").
  static int CompareVersionName(std::string_view firstVersionName, std::string_view secondVersionName);
  // True when every dotted part is a whole decimal number.
  static bool IsVersionName(std::string_view versionName);
};

}  // namespace game
