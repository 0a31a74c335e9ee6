/*
 * Stores a time span as one signed 64-bit tick count and converts it to and from larger units.
 * Factories scale a double to ticks and pass it through TicksOf, while the operators go through
 * AddTicks and SubtractTicks, so the limits are handled in those three helpers. FromTicks takes
 * its count unchanged. Everything is constexpr and holds no shared state.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace game {

// A signed span of time in 100-nanosecond ticks. Arithmetic and conversions saturate at the
// ends of the tick range instead of overflowing.
struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;

  std::int64_t ticks = 0;

  static constexpr std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
      // A sum overflows only when both operands have the same sign, so the sign of b alone tells
      // which end was passed.
      return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
  }
  static constexpr std::int64_t SubtractTicks(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
      // A difference overflows only when the signs differ: subtracting a negative b runs past the
      // maximum, subtracting a positive one past the minimum.
      return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
  }
  // Truncated toward zero; NaN is zero.
  static constexpr std::int64_t TicksOf(double ticks) {
    constexpr double Limit = 9'223'372'036'854'775'808.0;  // 2^63
    // NaN is the one value that doesn't equal itself; it must go first, as it would fail both
    // range checks and reach the cast.
    if (!(ticks == ticks)) {
      return 0;
    }
    // The maximum, 2^63 - 1, has no exact double, so the test uses 2^63 with >=. Casting an
    // out-of-range double to an integer is undefined behaviour.
    if (ticks >= Limit) {
      return std::numeric_limits<std::int64_t>::max();
    }
    if (ticks <= -Limit) {
      return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(ticks);
  }

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
  // 1.5 ms becomes 15,000 ticks; a fraction of a tick is cut off, so 0.00019 ms becomes 1 tick.
  static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan{TicksOf(ms * TicksPerMillisecond)}; }
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan{TicksOf(s * TicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  static constexpr TimeSpan Zero() { return TimeSpan{0}; }
  // The smallest span: what a countdown without a timer reports.
  static constexpr TimeSpan MinValue() { return TimeSpan{std::numeric_limits<std::int64_t>::min()}; }

  // Counts beyond 2^53 ticks may be rounded here, since a double can't hold each of them exactly.
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }

  // Negating MinValue gives the maximum, one tick short of its true opposite, because that
  // opposite doesn't fit.
  constexpr TimeSpan operator-() const { return TimeSpan{SubtractTicks(0, ticks)}; }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan{AddTicks(ticks, other.ticks)}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan{SubtractTicks(ticks, other.ticks)}; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace game
