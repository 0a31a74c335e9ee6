#pragma once

#include "game/guide/GuideTriggerBase.h"
#include "game/services/EventType.h"
#include "game/ui/DialogID.h"

namespace game {

// The triggers of guide steps. A trigger that expects a context record fires only for exactly
// its own record type; the three that read the game state fire only on a check without context.

class GuideTriggerBossFightStart : public GuideTriggerBase {
 public:
  int _seasonIndex = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerBusinessBuildEffectPlayFinished : public GuideTriggerBase {
 public:
  int _businessId = -1;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerBusinessProductionCompleted : public GuideTriggerBase {
 public:
  int _businessId = -1;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerCollectionCashNum : public GuideTriggerBase {
 public:
  double _collectionCashNum = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerDialogClose : public GuideTriggerBase {
 public:
  DialogID _dialogId = DialogID_Invaild;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

// Fires with any context while the event town of a themed event is current.
class GuideTriggerEnterEvent : public GuideTriggerBase {
 public:
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerEventUnlocked : public GuideTriggerBase {
 public:
  EventType _unlockEventType{};
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerGoalCompletedDialogClosed : public GuideTriggerBase {
 public:
  int _goalId = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerGoalReady : public GuideTriggerBase {
 public:
  int _goalId = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerNewGoalDiaogClosed : public GuideTriggerBase {
 public:
  int _goalId = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerReachedBossGoal : public GuideTriggerBase {
 public:
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

class GuideTriggerScreenBuildCompleted : public GuideTriggerBase {
 public:
  int _seasonIndex = 0;
  bool CanTrigger(const GuideTriggerContext& context) const override;
};

}  // namespace game
