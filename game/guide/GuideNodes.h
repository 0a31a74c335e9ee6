#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/guide/GuideNodeBase.h"
#include "game/ui/GuideCommonDialogType.h"

namespace game {

// The step kinds of a guide, each with the fields the guide dialog plays it by. The action step
// is in GuideActionNode.h.

// One line of a character dialogue.
struct GuideCharacterData {
  // 0 or 1: one of the dialog's two character pictures; any other id shows none.
  int _characterId = 0;
  // The speaker stands on the left facing right; otherwise on the right.
  bool _isFaceRight = true;
  // The line's index in the dialogue texts of the interface texts.
  int _guideDialogueContentIndex = 0;
};

class GuideCharacterDialogueNode : public GuideNodeBase {
 public:
  GuideCharacterDialogueNode() : GuideNodeBase(::game::GuideNodeType::GuideCharacterDialogueNode) {}
  std::vector<GuideCharacterData> _guideCharacterDatas;
  bool _hasLeftCharacter = false;
  bool _hasRightCharacter = false;
  // After the last line the characters leave before the next step.
  bool _autoNext = true;

  const std::vector<GuideCharacterData>& GuideCharacterDatas() const { return _guideCharacterDatas; }
  bool AutoNext() const { return _autoNext; }
  // The character of the first line spoken from the left (facing right), or -1.
  int FirstLeftCharacterId() const;
  // The character of the first line spoken from the right (facing left), or -1.
  int FirstRightCharacterId() const;
};

class GuideClickUiNode : public GuideNodeBase {
 public:
  enum class ArrowDirectionEnum : std::int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
  enum class ClickEventType : std::int32_t { CopyClickEvent = 0, Next = 1 };

  GuideClickUiNode() : GuideNodeBase(::game::GuideNodeType::GuideClickUiNode) {}
  // Full hierarchy path of the target, and the path of the tappable element below it.
  std::string _guideUiGameObjectPath;
  std::string _guideClickUiGameObjectPath;
  ArrowDirectionEnum _arrowDirection = ArrowDirectionEnum::None;
  engine::Vector2 _arrowOffset;
  bool _showMask = true;
  bool _hideOriginGuideUiGo = false;
  ClickEventType _eventType = ClickEventType::CopyClickEvent;

  const std::string& GuideUiGameObjectPath() const { return _guideUiGameObjectPath; }
  const std::string& GuideClickUiGameObjectPath() const { return _guideClickUiGameObjectPath; }
  ArrowDirectionEnum ArrowDirection() const { return _arrowDirection; }
  engine::Vector2 ArrowOffset() const { return _arrowOffset; }
  bool ShowMask() const { return _showMask; }
  bool HideOriginGuideUiGo() const { return _hideOriginGuideUiGo; }
  ClickEventType EventType() const { return _eventType; }
};

// A click step under another name; it plays as one.
class GuideHandNextNode : public GuideClickUiNode {};

class GuideWaitNode : public GuideNodeBase {
 public:
  GuideWaitNode() : GuideNodeBase(::game::GuideNodeType::GuideWaitNode) {}
  float _waitTime = 0;
  float WaitTime() const { return _waitTime; }
};

class GuideCommonDialogNode : public GuideNodeBase {
 public:
  GuideCommonDialogNode() : GuideNodeBase(::game::GuideNodeType::GuideCommonDialogNode) {}
  GuideCommonDialogType _commonDailogType = GuideCommonDialogType::None;

  GuideCommonDialogType CommonDailogType() const { return _commonDailogType; }
  // The texts of the dialog type, from the interface texts.
  std::string Title() const;
  std::string IntroduceText() const;
  std::string ButtonText() const;
};

class GuideCharacterDialogueCloseNode : public GuideNodeBase {
 public:
  GuideCharacterDialogueCloseNode() : GuideNodeBase(::game::GuideNodeType::GuideCharacterDialogueCloseNode) {}
};

class GuideBubbleNode : public GuideNodeBase {
 public:
  GuideBubbleNode() : GuideNodeBase(::game::GuideNodeType::GuideBubbleDialog) {}
  // Shown as written: no placeholders are filled.
  std::string _bubbleContext;
  engine::Vector2 _bubblePos;
  bool _showLeftArrow = true;
  float _arrowDis = 0;

  const std::string& BubbleContext() const { return _bubbleContext; }
  engine::Vector2 BubblePos() const { return _bubblePos; }
  bool ShowLeftArrow() const { return _showLeftArrow; }
  float ArrowDis() const { return _arrowDis; }
};

class GuideContentMoveNode : public GuideNodeBase {
 public:
  GuideContentMoveNode() : GuideNodeBase(::game::GuideNodeType::GuideContentMoveNode) {}
  std::string _contentPath;
  engine::Vector2 _moveTarget;
  float _tweenTime = 0;
  float _tweenDelay = 0;
  // The tween library's ease by number.
  int _tweenEase = 0;

  const std::string& ContentPath() const { return _contentPath; }
  engine::Vector2 MoveTarget() const { return _moveTarget; }
  float TweenTime() const { return _tweenTime; }
  float TweenDelay() const { return _tweenDelay; }
  int TweenEase() const { return _tweenEase; }
};

// Authoring marks: kept in a graph for its author, never played.
class GuideMarkNode : public GuideNodeBase {
 public:
  explicit GuideMarkNode(::game::GuideNodeType type) : GuideNodeBase(type) {}
};

}  // namespace game
