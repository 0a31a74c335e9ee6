/*
 * Checks a step's triggers and conditions up to the first deciding entry; null entries are
 * skipped, so a list of nulls acts like an empty one.
 */
#include "game/guide/GuideNodeBase.h"

namespace game {

bool GuideNodeBase::CheckTriggerGuideNode(const GuideTriggerContext& context) const {
  for (const auto& trigger : _guideTriggers) {
    if (trigger && trigger->CanTrigger(context)) {
      return true;
    }
  }
  return false;
}

bool GuideNodeBase::CheckGuideNodeCondition() const {
  for (const auto& condition : _guideConditions) {
    if (condition && !condition->CanGuide()) {
      return false;
    }
  }
  return true;
}

}  // namespace game
