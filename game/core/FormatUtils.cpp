/*
 * Turns amounts, Unix timestamps and durations into display values. Amounts are divided by 1000
 * until they fit their largest unit, and the count of divisions picks the abbreviation from a
 * replaceable callback. While no callback is set, amounts are written without an abbreviation.
 */
#include "game/core/FormatUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/app/DeviceClock.h"
#include "engine/core/StringFormat.h"

namespace game {
namespace {

FormatUtils::UnitAbbrSource& UnitAbbr() {
  static FormatUtils::UnitAbbrSource source;
  return source;
}

void AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else {
    out += value < 0 ? "-Infinity" : "Infinity";
  }
}

// Invariant "#,0.##" text of a finite number with decimalCount places at most.
void AppendNumber(std::string& out, double value, int decimalCount) {
  // With decimalCount 2 the pattern is "#,0.##". A negative count is raised to 0 first, as the
  // cast to size_t would make it a huge length.
  out += engine::FormatNumber(value, "#,0." + std::string(static_cast<std::size_t>(std::max(decimalCount, 0)), '#'));
}

}  // namespace

void FormatUtils::SetUnitAbbrSource(UnitAbbrSource source) { UnitAbbr() = std::move(source); }

std::string FormatUtils::MoneyToString(double money, int decimalCount) {
  return BigNumberToString(money, 0, decimalCount);
}

std::string FormatUtils::BigNumberToString(double numPart, int unitPart, int decimalCount) {
  std::string text;
  // Infinity divided by 1000 stays infinity, so the loop below would not end for it.
  if (!std::isfinite(numPart)) {
    AppendNonFinite(text, numPart);
    return text;
  }
  // 1,234,567 from unit 0 becomes 1.234567 at unit 2, so two decimals give "1.23" plus the
  // abbreviation of power 2.
  while (numPart >= 1000) {
    numPart /= 1000;
    ++unitPart;
  }
  AppendNumber(text, numPart, decimalCount);
  if (const auto& source = UnitAbbr()) {
    text += source(unitPart);
  }
  return text;
}

void FormatUtils::FixNumberLowerThan1000(double& money, int& unitPart) {
  unitPart = 0;
  if (!std::isfinite(money)) {
    return;
  }
  // Unlike BigNumberToString, exactly 1000 is not divided: 1000 stays 1000 at unit 0, while 1500
  // becomes 1.5 at unit 1.
  while (money > 1000) {
    money /= 1000;
    ++unitPart;
  }
}

DateTime FormatUtils::TimestampToDateTime(double milliseconds) {
  // Fractions are rounded to the nearest whole millisecond before the change to ticks.
  return Epoch + TimeSpan{static_cast<std::int64_t>(std::llround(milliseconds)) * TimeSpan::TicksPerMillisecond};
}

std::int64_t FormatUtils::GetTimestamp() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::DeviceClock::Now().time_since_epoch()).count();
}

std::string FormatUtils::TimeSpanToString(TimeSpan span) {
  constexpr std::int64_t TicksPerMinute = 60 * TimeSpan::TicksPerSecond;
  constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  std::string text;
  // Each part is tested against the whole span, not its own value, so zeros after the first part
  // are kept: 93,780 seconds gives "26h3m0s". Hours are not wrapped into days.
  if (span.ticks >= TicksPerHour) {
    text += std::to_string(span.ticks / TicksPerHour);
    text += 'h';
  }
  if (span.ticks >= TicksPerMinute) {
    text += std::to_string(span.ticks / TicksPerMinute % 60);
    text += 'm';
  }
  // A positive span shorter than one second gives "0s".
  if (span.ticks > 0) {
    text += std::to_string(span.ticks / TimeSpan::TicksPerSecond % 60);
    text += 's';
  }
  return text;
}

}  // namespace game
