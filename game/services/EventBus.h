#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/services/EventType.h"

namespace game {

class GoalSubItem;

// Feature unlocks by season and by goal: each sets its saved flag once and is announced.
class EventBus : public Singleton<EventBus> {
 public:
  void OnEnterNextSeason(std::int32_t seasonIndex);
  void OnNextGoalActived(const GoalSubItem& item);
  void OnTheGoalFinsihed(const GoalSubItem& item);
  void HandleNewEventUnlocked(EventType type) { OnNewEventUnlocked.Invoke(type); }

  engine::Event<EventType> OnNewEventUnlocked;
};

}  // namespace game
