/*
 * Fills the common body members from the shared settings and the device clock.
 */
#include "game/online/backend/LumoAPIInput.h"

#include <chrono>
#include <cmath>

#include "engine/app/DeviceClock.h"
#include "game/online/backend/LumoAPIBaseHelper.h"

namespace game {

void LumoAPIInput::Stamp() {
  client_name = LumoAPIBaseHelper::lumo_client_name;
  client_version = LumoAPIBaseHelper::app_version;
  const auto sinceEpoch = engine::DeviceClock::Now().time_since_epoch();
  const double milliseconds = std::chrono::duration<double, std::milli>(sinceEpoch).count();
  // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, while a bare cast would drop
  // the fraction.
  timestamp = static_cast<std::int64_t>(std::nearbyint(milliseconds));  // halves to even
}

}  // namespace game
