/*
 * Passes trigger and condition checks to the step under the cursor and moves the cursor along the
 * chain.
 */
#include "game/guide/GuideNodeGraph.h"

namespace game {

bool GuideNodeGraph::CheckTriggerGuide(const GuideTriggerContext& context) const {
  return _curGuideNode != nullptr && _curGuideNode->CheckTriggerGuideNode(context);
}

bool GuideNodeGraph::CheckGuideCondition() const {
  return _curGuideNode != nullptr && _curGuideNode->CheckGuideNodeCondition();
}

bool GuideNodeGraph::DoNextStepGuide() {
  if (_curGuideNode != nullptr) {
    // The cursor moves even if the new step's conditions fail.
    _curGuideNode = _curGuideNode->NextGuideNode();
  }
  return CheckGuideCondition();
}

}  // namespace game
