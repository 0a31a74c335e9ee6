#include "game/online/analytics/KoEventBaseData.h"

#include <cstdio>

namespace game::KoEventSystem {

std::string KoEventBaseData::FormatTime(DateTime utc) {
  const DateTime::Civil c = utc.ToCivil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", c.year, c.month, c.day, c.hour,
                c.minute, c.second, c.millisecond);
  return buffer;
}

}  // namespace game::KoEventSystem
