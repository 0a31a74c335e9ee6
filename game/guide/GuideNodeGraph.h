#pragma once

#include <memory>
#include <vector>

#include "game/guide/GuideNodeBase.h"

namespace game {

// One tutorial guide: a chain of steps from its first step, with a cursor on the step it is at.
// The cursor lives only in memory; the guide starts from its first step after every load.
class GuideNodeGraph {
 public:
  // Every step of the graph, owned here; the chain links point into it.
  std::vector<std::unique_ptr<GuideNodeBase>> nodes;
  int _guideId = 0;
  GuideNodeBase* _curGuideNode = nullptr;
  GuideNodeBase* _originGuideNode = nullptr;

  virtual ~GuideNodeGraph() = default;

  // Puts the cursor back on the first step.
  virtual void InitGuideNodeGraph() { _curGuideNode = _originGuideNode; }

  int GuideId() const { return _guideId; }
  GuideNodeBase* CurGuideNode() const { return _curGuideNode; }

  // Whether the current step is started by the event; false past the last step.
  bool CheckTriggerGuide(const GuideTriggerContext& context) const;
  // Whether the current step may be played; false past the last step.
  bool CheckGuideCondition() const;
  // Moves to the next step and answers whether it may be played (false after the last step).
  bool DoNextStepGuide();
};

}  // namespace game
