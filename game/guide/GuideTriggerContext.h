#pragma once

#include <variant>

#include "game/services/EventType.h"

namespace game {

// The game events a guide step's triggers are asked about; each carries one value.
struct GuideTriggerBossFightContextData {
  int SeasonIndex = 0;
};
struct GuideTriggerBusinessBuildEffectPlayFinishedContextData {
  int BusinessId = 0;
};
struct GuideTriggerBusinessProductionCompletedContextData {
  int BusinessId = 0;
};
struct GuideTriggerDialogClosedContextData {
  int DialogId = 0;
};
struct GuideTriggerEventUnlockedContextData {
  EventType UnlockEventType{};
};
struct GuideTriggerGoalCompletedDialogClosedContextData {
  int GoalId = 0;
};
struct GuideTriggerNewGoalDialogClosedContextData {
  int GoalId = 0;
};
struct GuideTriggerScreenBuildCompletedContextData {
  int SeasonIndex = 0;
};

// No record (a check without context) or exactly one of the records above.
using GuideTriggerContext =
    std::variant<std::monostate, GuideTriggerBossFightContextData, GuideTriggerBusinessBuildEffectPlayFinishedContextData,
                 GuideTriggerBusinessProductionCompletedContextData, GuideTriggerDialogClosedContextData,
                 GuideTriggerEventUnlockedContextData, GuideTriggerGoalCompletedDialogClosedContextData,
                 GuideTriggerNewGoalDialogClosedContextData, GuideTriggerScreenBuildCompletedContextData>;

}  // namespace game
