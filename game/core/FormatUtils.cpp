#include "game/core/FormatUtils.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/app/DeviceClock.h"

namespace game {
namespace {

// Significant digits a double is taken to before it is rounded for display.
constexpr int SignificantDigits = 15;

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

// Invariant "#,0.##" text of a finite number: 15 significant digits, rounded half away from zero to
// decimalCount places, trailing zeros of the decimals dropped.
void AppendNumber(std::string& out, double value, int decimalCount) {
  decimalCount = std::max(decimalCount, 0);

  // "d.dddddddddddddde±x": the 15 significant digits and the decimal exponent.
  char sci[32];
  const auto written =
      std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, SignificantDigits - 1);
  char digits[SignificantDigits + 1];
  digits[0] = sci[0];
  std::memcpy(digits + 1, sci + 2, SignificantDigits - 1);
  int exponent = 0;
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(written.ptr - sci)));
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, written.ptr, exponent);

  int count = SignificantDigits;
  int scale = exponent + 1;  // digits before the decimal point
  if (digits[0] == '0') {
    count = 0;
  }

  // Round half away from zero to decimalCount places.
  const int keep = scale + decimalCount;
  if (keep < count) {
    if (keep < 0 || digits[keep] < '5') {
      count = std::max(keep, 0);
    } else {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') {
        --i;
      }
      if (i < 0) {
        digits[0] = '1';
        count = 1;
        ++scale;
      } else {
        ++digits[i];
        count = i + 1;
      }
    }
  }
  while (count > 0 && digits[count - 1] == '0') {
    --count;
  }
  if (count == 0) {
    out += '0';
    return;
  }

  if (value < 0) {
    out += '-';
  }
  if (scale <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < scale; ++i) {
      if (i > 0 && (scale - i) % 3 == 0) {
        out += ',';
      }
      out += i < count ? digits[i] : '0';
    }
  }
  if (count > scale) {
    out += '.';
    for (int i = scale; i < 0; ++i) {
      out += '0';
    }
    out.append(digits + std::max(scale, 0), digits + count);
  }
}

}  // namespace

void FormatUtils::SetUnitAbbrSource(UnitAbbrSource source) { UnitAbbr() = std::move(source); }

std::string FormatUtils::MoneyToString(double money, int decimalCount) {
  return BigNumberToString(money, 0, decimalCount);
}

std::string FormatUtils::BigNumberToString(double numPart, int unitPart, int decimalCount) {
  std::string text;
  if (!std::isfinite(numPart)) {
    AppendNonFinite(text, numPart);
    return text;
  }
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
  while (money > 1000) {
    money /= 1000;
    ++unitPart;
  }
}

DateTime FormatUtils::TimestampToDateTime(double milliseconds) {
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
  if (span.ticks >= TicksPerHour) {
    text += std::to_string(span.ticks / TicksPerHour);
    text += 'h';
  }
  if (span.ticks >= TicksPerMinute) {
    text += std::to_string(span.ticks / TicksPerMinute % 60);
    text += 'm';
  }
  if (span.ticks > 0) {
    text += std::to_string(span.ticks / TimeSpan::TicksPerSecond % 60);
    text += 's';
  }
  return text;
}

}  // namespace game
