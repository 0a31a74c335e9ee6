/*
 * Converts between tick counts and other forms of time: system clock points and civil UTC fields.
 * Both civil directions split ticks into whole days and a remainder, leave the calendar to
 * std::chrono, and shift by DaysToUnixEpoch because chrono counts days from 1970.
 */
#include "game/core/DateTime.h"

#include <chrono>

namespace game {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * TimeSpan::TicksPerSecond;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysToUnixEpoch = DateTime::UnixEpochTicks / TicksPerDay;

}  // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
  // One tick is 100 ns, so the division drops any finer part, truncating toward zero.
  return DateTime{UnixEpochTicks + sinceEpoch.count() / 100};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  // With a valid year and month, a day past the month's end rolls over: 2023-02-30 becomes
  // 2023-03-02.
  const sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}};
  const std::int64_t days = date.time_since_epoch().count() + DaysToUnixEpoch;
  const std::int64_t seconds = ((static_cast<std::int64_t>(hour) * 60) + minute) * 60 + second;
  return DateTime{days * TicksPerDay + seconds * TimeSpan::TicksPerSecond +
                  static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond};
}

DateTime::Civil DateTime::ToCivil() const {
  using namespace std::chrono;
  std::int64_t days = ticks / TicksPerDay;
  std::int64_t rest = ticks % TicksPerDay;
  // Division truncates toward zero, so negative ticks leave a negative remainder. Tick -1 gives
  // day 0, rest -1, corrected here to day -1 and its last tick.
  if (rest < 0) {
    rest += TicksPerDay;
    --days;
  }
  const year_month_day date{sys_days{std::chrono::days{days - DaysToUnixEpoch}}};
  const std::int64_t ms = rest / TimeSpan::TicksPerMillisecond;
  return Civil{static_cast<int>(date.year()),
               static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())),
               static_cast<int>(ms / 3'600'000),
               static_cast<int>(ms / 60'000 % 60),
               static_cast<int>(ms / 1'000 % 60),
               static_cast<int>(ms % 1'000)};
}

}  // namespace game
