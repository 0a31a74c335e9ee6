#include "game/economy/EconomyContext.h"

#include "game/core/TimerService.h"

namespace game {

DateTime EconomyContext::UtcNow() const { TimerService* clock = timer.Get();
  return clock ? clock->UtcNow() : DateTime::MinValue(); }

EconomyContext& EconomyContext::Current() {
  static EconomyContext context;
  return context;
}

}  // namespace game
