#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/NonDrawingGraphic.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
struct Sprite;
}

namespace game {

class GuideCharacterDialogueNode;
class GuideClickUiNode;
class GuideCommonDialogNode;
class GuideBubbleNode;
class GuideContentMoveNode;
class GuideNodeGraph;
class MapScreen;

// The overlay that plays one guide step by step: a two-character dialogue, a highlighted copy
// of a screen element with a pointing hand and a hit area that passes the tap on, a text
// window, a free bubble, a wait, a move of an object, or screen actions. When the guide runs
// out of steps (or the next step may not be played) it ends through the guide service.
class GuideDialog : public DialogBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Dialogs/GuideDialog";
  static constexpr float ARROW_MOVE_TWEEN_TIME = 0.3f;
  static constexpr float ARROW_MOVE_DISTANCE = 30.0f;
  static constexpr float WINDOW_ANIMATION_DURATION = 0.2f;
  // Path prefixes of targets: the HUD's bottom menu, the HUD's top bars, the map's business
  // places (the place of business n is "BusinessItem_" followed by n).
  static constexpr const char* MAIN_BOTTOM_HUD_MENU = "UIRoot/MainHud/HudBottomView";
  static constexpr const char* MAIN_TOP_HUD_MENU = "UIRoot/MainHud/";
  static constexpr const char* MAP_BUSINESS_PATH =
      "UIRoot/ScreenRoot/MapScreen/MapScrollView/Content/MapBusinessPanel/Container/BusinessItem_";
  // The waits of the character dialogue.
  static constexpr float CharacterEnterSeconds = 0.5f;
  static constexpr float CharacterExitSeconds = 0.3f;
  // The tails' local height under the free bubble.
  static constexpr float BubbleArrowY = -187.0f;

  // [Template parts]
  engine::Ref<engine::RectTransform> _guideRange;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::SceneObject> _clickUiNodeMask;
  engine::Ref<engine::SceneObject> _commonDialgoMask;
  engine::Ref<engine::SceneObject> _characterNodeMask;
  engine::Ref<engine::SceneObject> _clickCloneUiRoot;
  engine::Ref<engine::SceneObject> _cloneUiContainer;
  engine::Ref<engine::RectTransform> _handArrowTrans;
  engine::Ref<NonDrawingGraphic> _clickArea;
  engine::Ref<engine::SceneObject> _hudMenuBtnBg;
  engine::Ref<engine::SceneObject> _colaCoinBg;
  engine::Ref<engine::SceneObject> _characterDialogRoot;
  engine::Ref<engine::Image> _leftCharacterImage;
  engine::Ref<engine::Image> _rightCharacterImage;
  engine::Ref<engine::SceneObject> _leftContentRoot;
  engine::Ref<engine::Text> _leftContentTMP;
  engine::Ref<engine::SceneObject> _rightContentRoot;
  engine::Ref<engine::Text> _rightContentTMP;
  engine::Ref<UIButtonPro> _nextDialogueButton;
  std::array<std::shared_ptr<const engine::Sprite>, 2> _characterDialogueSprites;
  engine::Ref<engine::SceneObject> _bubbleDialogRoot;
  engine::Ref<engine::Text> _bubbleDialogText;
  engine::Ref<NonDrawingGraphic> _bubbleNextButton;
  engine::Ref<engine::SceneObject> _bubbleLeftArrow;
  engine::Ref<engine::SceneObject> _bubbleRightArrow;
  engine::Ref<engine::SceneObject> _commonDialogRoot;
  engine::Ref<engine::Text> _commonTitleTMP;
  engine::Ref<engine::Text> _commonIntroduceTMP;
  engine::Ref<UIButtonPro> _commonNextButtonPro;
  engine::Ref<engine::Text> _commonButtonText;

  // Plays the current step of the graph; resetView hides every presentation first.
  void InitDialog(GuideNodeGraph* nodeGraph, bool resetView);
  // Ends the current step's presentation and goes on to the next step, or ends the guide.
  void DoNextStepGuide();
  void EndGuide();

  GuideNodeGraph* CurGuideNodeGraph() const { return _curGuideNodeGraph; }
  // The id of the guide played, 0 for none.
  int GuideId() const;
  // The real element whose tap the click step passes on, or none.
  engine::SceneObject* OriginGuideGo() const { return _originGuideGo.Get(); }

  // Fills a text's placeholders: "{CharacterName:[BusinessId=n]}" (alone in the text) with the
  // name of business n's automation character, and in a themed event town "{EventName}",
  // "{EventColaName}", "{EventConvertPercent}" and "{EventConvertMax}".
  static std::string ParseIntroduceText(const std::string& text);
  // The event part of the above, with the event's values.
  struct EventTexts {
    std::string name;
    std::string colaName;
    float convertPercent = 0;
    int convertMax = 0;
  };
  static std::string FillEventTexts(const std::string& text, const EventTexts& event);

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnDestroy() override;

 private:
  void ResetView();
  void ClearStepPresentation();
  void StopHand();

  // [Character dialogue]
  engine::Routine PlayCharacterDialogue(GuideCharacterDialogueNode* node);
  void SetupPortrait(engine::Image& portrait, int characterId, bool faceRight);
  void ShowDialogueLine();
  void NextDialogueLine();
  engine::Routine DelayDoNextStepGuide(bool closeCharacterNode);
  void CloseCharacterView();

  // [Click step]
  void PlayClickStep(const GuideClickUiNode& node);
  void PlaceClickArea(engine::SceneObject& copy, const GuideClickUiNode& node);
  void PlaceHudBackgrounds(const GuideClickUiNode& node, engine::SceneObject& target);
  void PlaceHand(const GuideClickUiNode& node, engine::SceneObject& target);
  engine::Routine HookTapNextFrame();
  void OnGuideTap();
  bool ClickAreaInsideRange() const;
  MapScreen* FindMapScreen();

  // [Other steps]
  void PlayCommonDialog(const GuideCommonDialogNode& node);
  void PlayBubble(const GuideBubbleNode& node);
  void PlayContentMove(const GuideContentMoveNode& node);
  engine::Routine WaitThenNext(float seconds);

  GuideNodeGraph* _curGuideNodeGraph = nullptr;
  std::function<void()> _curClickEvent;
  engine::Tween _arrowMoveTween;
  engine::Ref<engine::SceneObject> _originGuideGo;
  GuideCharacterDialogueNode* _curCharacterDialogueNode = nullptr;
  int _curCharacterDialogueIndex = 0;
  std::string _guideClickUiGameObjectPath;
  engine::Ref<MapScreen> _mapScreen;
  engine::Event<>::Token _nextDialogueToken = 0;
};

}  // namespace game
