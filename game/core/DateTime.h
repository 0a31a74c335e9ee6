#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "game/core/TimeSpan.h"

namespace game {

// A UTC point in time in 100-nanosecond ticks since 0001-01-01 00:00:00. The minimum value
// (tick 0) stands for "never" or "none" in saved records and on the clock. Arithmetic that would
// leave 0001..9999 stops at the minimum or maximum value.
struct DateTime {
  // Ticks from 0001-01-01 to the Unix epoch.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  std::int64_t ticks = 0;

  static constexpr DateTime MinValue() { return DateTime{0}; }
  static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }
  static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime{ticks}; }
  static constexpr DateTime FromUnixMilliseconds(std::int64_t ms) {
    std::int64_t sinceEpoch = 0;
    if (__builtin_mul_overflow(ms, TimeSpan::TicksPerMillisecond, &sinceEpoch)) {
      return ms > 0 ? MaxValue() : MinValue();
    }
    return InRange(TimeSpan::AddTicks(UnixEpochTicks, sinceEpoch));
  }
  static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
  // Civil UTC date and time; out-of-range fields are not checked.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);

  constexpr bool IsMin() const { return ticks == 0; }
  // Whole milliseconds since the Unix epoch, truncated toward zero.
  constexpr std::int64_t ToUnixMilliseconds() const {
    return (ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
  }

  struct Civil {
    int year, month, day, hour, minute, second, millisecond;
  };
  Civil ToCivil() const;

  constexpr DateTime operator+(TimeSpan span) const { return InRange(TimeSpan::AddTicks(ticks, span.ticks)); }
  constexpr DateTime operator-(TimeSpan span) const { return InRange(TimeSpan::SubtractTicks(ticks, span.ticks)); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan{TimeSpan::SubtractTicks(ticks, other.ticks)}; }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr DateTime InRange(std::int64_t ticks) {
    return DateTime{ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks};
  }
};

}  // namespace game
