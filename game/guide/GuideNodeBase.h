#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/guide/GuideConditionBase.h"
#include "game/guide/GuideNodeType.h"
#include "game/guide/GuideTriggerBase.h"

namespace game {

// One step of a guide: its kind, the step after it, the triggers that may start the guide here
// (any one) and the conditions for playing it (all).
class GuideNodeBase {
 public:
  explicit GuideNodeBase(::game::GuideNodeType type) : _guideNodeType(type) {}
  virtual ~GuideNodeBase() = default;
  GuideNodeBase(const GuideNodeBase&) = delete;
  GuideNodeBase& operator=(const GuideNodeBase&) = delete;

  // Authoring values, not read while playing.
  int _stepId = 0;
  int _guideId = 0;
  std::string _direction;

  // Owned by the graph; none on the last step.
  GuideNodeBase* _nextGuideNode = nullptr;
  std::vector<std::unique_ptr<GuideTriggerBase>> _guideTriggers;
  std::vector<std::unique_ptr<GuideConditionBase>> _guideConditions;

  ::game::GuideNodeType GuideNodeType() const { return _guideNodeType; }
  GuideNodeBase* NextGuideNode() const { return _nextGuideNode; }
  const std::vector<std::unique_ptr<GuideTriggerBase>>& GuideTriggers() const { return _guideTriggers; }
  const std::vector<std::unique_ptr<GuideConditionBase>>& GuideConditions() const { return _guideConditions; }
  int StepId() const { return _stepId; }
  int GuideId() const { return _guideId; }

  // False without triggers; else whether one of them fires, in list order.
  bool CheckTriggerGuideNode(const GuideTriggerContext& context) const;
  // True without conditions; else whether all hold, in list order.
  bool CheckGuideNodeCondition() const;

 private:
  ::game::GuideNodeType _guideNodeType;
};

}  // namespace game
