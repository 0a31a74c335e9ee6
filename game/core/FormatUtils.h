#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"
#include "game/core/TimeSpan.h"

namespace game {

// Texts of money, timestamps and durations as every label shows them.
class FormatUtils {
 public:
  static constexpr DateTime Epoch{DateTime::UnixEpochTicks};

  // Abbreviation of a unit power (1 = thousands, 2 = millions, ...); the empty text for a power
  // without one. The static configuration fills it in; the text must outlive the call.
  using UnitAbbrSource = std::function<std::string_view(int power)>;
  static void SetUnitAbbrSource(UnitAbbrSource source);

  // "#,0.##"-style text of the amount in its largest unit of 1000, with the unit's abbreviation.
  // Infinity and NaN are written plainly, without a unit.
  static std::string MoneyToString(double money, int decimalCount);
  // The same for an amount given as a number part and a unit power to start from.
  static std::string BigNumberToString(double numPart, int unitPart, int decimalCount);
  // Splits an amount into a number part of at most 1000 and its unit power.
  static void FixNumberLowerThan1000(double& money, int& unitPart);

  static DateTime TimestampToDateTime(double milliseconds);
  // Device UTC time in Unix milliseconds; game rules read the game clock instead.
  static std::int64_t GetTimestamp();
  // Compact duration: "26h3m0s", "59s"; the empty text for a zero or negative span.
  static std::string TimeSpanToString(TimeSpan span);
};

}  // namespace game
