#pragma once

#include <cstdint>

namespace game {

// The kind by which the guide dialog plays a step; there is no 13. Kinds 1, 4, 5, 6, 8, 9 and
// 10 are authoring marks the dialog has no presentation for.
enum class GuideNodeType : std::int32_t {
  None = 0,
  GuideBeginNode = 1,
  GuideCharacterDialogueNode = 2,
  GuideClickUiNode = 3,
  GuideEndNode = 4,
  GuideNewGoalNode = 5,
  GuideNewSeasonNode = 6,
  GuideWaitNode = 7,
  GuideCustomerNode = 8,
  GuideAutomateNode = 9,
  GuideTrunksNode = 10,
  GuideCommonDialogNode = 11,
  GuideActionNode = 12,
  GuideCharacterDialogueCloseNode = 14,
  GuideBubbleDialog = 15,
  GuideContentMoveNode = 16,
};

// Whether the guide dialog has a presentation for the kind.
constexpr bool IsPlayedGuideNodeType(GuideNodeType type) {
  switch (type) {
    case GuideNodeType::GuideCharacterDialogueNode:
    case GuideNodeType::GuideClickUiNode:
    case GuideNodeType::GuideWaitNode:
    case GuideNodeType::GuideCommonDialogNode:
    case GuideNodeType::GuideActionNode:
    case GuideNodeType::GuideCharacterDialogueCloseNode:
    case GuideNodeType::GuideBubbleDialog:
    case GuideNodeType::GuideContentMoveNode:
      return true;
    default:
      return false;
  }
}

}  // namespace game
