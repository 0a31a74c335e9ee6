#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace game {

// A signed span of time in 100-nanosecond ticks.
struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
  static constexpr TimeSpan FromMilliseconds(double ms) {
    return TimeSpan{static_cast<std::int64_t>(ms * TicksPerMillisecond)};
  }
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan{static_cast<std::int64_t>(s * TicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  static constexpr TimeSpan Zero() { return TimeSpan{0}; }
  // The smallest span: what a countdown without a timer reports.
  static constexpr TimeSpan MinValue() { return TimeSpan{std::numeric_limits<std::int64_t>::min()}; }

  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }

  constexpr TimeSpan operator-() const { return TimeSpan{-ticks}; }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan{ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan{ticks - other.ticks}; }
  constexpr TimeSpan& operator+=(TimeSpan other) {
    ticks += other.ticks;
    return *this;
  }
  constexpr TimeSpan& operator-=(TimeSpan other) {
    ticks -= other.ticks;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace game
