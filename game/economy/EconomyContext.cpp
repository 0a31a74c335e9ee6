#include "game/economy/EconomyContext.h"

#include "game/core/TimerService.h"

namespace game {

DateTime EconomyContext::UtcNow() const { TimerService* clock = timer.Get();
  return clock ? clock->UtcNow() : DateTime::MinValue(); }

EconomyContext& EconomyContext::Current() {
  // Never destroyed: services torn down at exit still reach it.
  static EconomyContext* const context = new EconomyContext();
  return *context;
}

}  // namespace game
