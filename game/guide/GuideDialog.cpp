/*
 * Plays the steps of a guide graph one after another. InitDialog starts the graph's current step
 * by type; a tap, timer, tween or action callback later leads to DoNextStepGuide, which clears
 * what the step showed, moves the graph on, and calls InitDialog again or ends the guide. The
 * graph pointer, the original target and the pending click event are shared between these methods.
 * A null graph means the guide has ended or was handed back to the service.
 */
#include "game/guide/GuideDialog.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/ScriptedObjectInput.h"
#include "game/core/RectExtensions.h"
#include "game/core/RectTransformExtensions.h"
#include "game/guide/GuideActionNode.h"
#include "game/guide/GuideNodeGraph.h"
#include "game/guide/GuideNodes.h"
#include "game/guide/GuideScenePath.h"
#include "game/guide/GuideService.h"
#include "game/guide/GuideUiCopy.h"
#include "game/map/MapScreen.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UGUIMathf.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/UILocalizationSettings.h"
#include "game/ui/hud/HUDCurrencyBar.h"
#include "game/ui/hud/HudMenuButton.h"

// INDEX
//   [Steps]              starting a step, the next step, the end
//   [Character dialogue] portraits, lines, leaving
//   [Click step]         the copy, the hit area, the hand, the tap
//   [Other steps]        common dialog, bubble, content move, wait

namespace game {

namespace {

// An unset reference is skipped, so a layout may lack any of these parts.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
  if (component) {
    component->sceneObject().SetActive(shown);
  }
}

void DestroyChildren(const engine::Ref<engine::SceneObject>& container) {
  if (!container) {
    return;
  }
  for (std::size_t i = 0; i < container->childCount(); ++i) {
    engine::Destroy(container->GetChild(i));
  }
}

// The tween library's ease numbers start with its default at 0.
engine::Ease EaseFromNumber(int number) {
  // Number 1 becomes enum value 0. Zero, negatives and numbers past the last ease fall back to
  // OutQuad.
  constexpr int last = static_cast<int>(engine::Ease::InOutBounce) + 1;
  return number >= 1 && number <= last ? static_cast<engine::Ease>(number - 1) : engine::Ease::OutQuad;
}

// The click event of an element: its game button's, else its hit area's; none without either.
std::function<void()> ClickEventOf(engine::SceneObject& element) {
  // The button wins when an element has both. The returned function holds a reference and tests it
  // again, because the element may be destroyed between the start of the step and the tap.
  if (engine::Ref<UIButtonPro> button = element.GetComponent<UIButtonPro>()) {
    return [button] {
      if (button) {
        button->onClick.Invoke();
      }
    };
  }
  if (engine::Ref<NonDrawingGraphic> area = element.GetComponent<NonDrawingGraphic>()) {
    return [area] {
      if (area) {
        area->onClick.Invoke();
      }
    };
  }
  return {};
}

}  // namespace

// [Steps]

void GuideDialog::InitDialog(GuideNodeGraph* nodeGraph, bool resetView) {
  _curGuideNodeGraph = nodeGraph;
  // DoNextStepGuide passes false, so portraits left on screen by one dialogue step are still there
  // for the next.
  if (resetView) {
    ResetView();
  }
  GuideNodeBase* step = nodeGraph ? nodeGraph->CurGuideNode() : nullptr;
  if (step == nullptr) {
    return;
  }
  switch (step->GuideNodeType()) {
    case GuideNodeType::GuideCharacterDialogueNode:
      StartRoutine(PlayCharacterDialogue(static_cast<GuideCharacterDialogueNode*>(step)));
      break;
    case GuideNodeType::GuideClickUiNode:
      PlayClickStep(*static_cast<GuideClickUiNode*>(step));
      break;
    case GuideNodeType::GuideWaitNode:
      StartRoutine(WaitThenNext(static_cast<GuideWaitNode*>(step)->WaitTime()));
      break;
    case GuideNodeType::GuideCommonDialogNode:
      PlayCommonDialog(*static_cast<GuideCommonDialogNode*>(step));
      break;
    case GuideNodeType::GuideActionNode: {
      // The actions may finish after this dialog was closed or destroyed, so the callback checks
      // both before going on.
      const engine::Ref<GuideDialog> self(this);
      static_cast<GuideActionNode*>(step)->DoGuideActions([self] {
        if (self && !self->IsClosed()) {
          self->DoNextStepGuide();
        }
      });
      break;
    }
    // Sends off characters that an earlier dialogue step left on screen, then goes on like the end
    // of a dialogue.
    case GuideNodeType::GuideCharacterDialogueCloseNode:
      _curCharacterDialogueIndex = 0;
      _curCharacterDialogueNode = nullptr;
      StartRoutine(DelayDoNextStepGuide(true));
      break;
    case GuideNodeType::GuideBubbleDialog:
      PlayBubble(*static_cast<GuideBubbleNode*>(step));
      break;
    case GuideNodeType::GuideContentMoveNode:
      PlayContentMove(*static_cast<GuideContentMoveNode*>(step));
      break;
    default:
      break;
  }
}

void GuideDialog::ResetView() {
  // Comes first so that a wait still pending from the previous guide can't resume and advance the
  // new one.
  StopAllRoutines();
  StopHand();
  Show(_characterDialogRoot, false);
  Show(_characterNodeMask, false);
  Show(_clickCloneUiRoot, false);
  Show(_commonDialogRoot, false);
  Show(_commonDialgoMask, false);
  Show(_bubbleDialogRoot, false);
  DestroyChildren(_cloneUiContainer);
  _originGuideGo = {};
  _curClickEvent = nullptr;
  _curCharacterDialogueNode = nullptr;
  _curCharacterDialogueIndex = 0;
}

void GuideDialog::ClearStepPresentation() {
  // Must run before the graph moves on, because it asks the graph which step has just finished.
  GuideNodeBase* step = _curGuideNodeGraph ? _curGuideNodeGraph->CurGuideNode() : nullptr;
  if (dynamic_cast<GuideClickUiNode*>(step) != nullptr) {
    Show(_clickCloneUiRoot, false);
    StopHand();
  }
  if (step != nullptr && step->GuideNodeType() == GuideNodeType::GuideCommonDialogNode) {
    Show(_commonDialogRoot, false);
    Show(_commonDialgoMask, false);
  }
  DestroyChildren(_cloneUiContainer);
  _originGuideGo = {};
  _curClickEvent = nullptr;
}

void GuideDialog::DoNextStepGuide() {
  if (IsClosed() || _curGuideNodeGraph == nullptr) {
    return;
  }
  ClearStepPresentation();
  // False means that no step is left.
  if (_curGuideNodeGraph->DoNextStepGuide()) {
    InitDialog(_curGuideNodeGraph, false);
  } else {
    EndGuide();
  }
}

void GuideDialog::EndGuide() {
  GuideNodeGraph* graph = _curGuideNodeGraph;
  // Cleared before the service is told, so a DoNextStepGuide reached from that call returns at
  // once instead of advancing an ended graph.
  _curGuideNodeGraph = nullptr;
  GuideService::Instance().OnGuideEnd(graph);
  Close();
}

void GuideDialog::OnDestroy() { StopHand(); }

void GuideDialog::StopHand() {
  // The hand's tween loops without end, so it runs until it is killed here.
  if (_arrowMoveTween.IsActive()) {
    _arrowMoveTween.Kill();
  }
  _arrowMoveTween = {};
}

// [Character dialogue]

engine::Routine GuideDialog::PlayCharacterDialogue(GuideCharacterDialogueNode* node) {
  _curCharacterDialogueIndex = 0;
  _curCharacterDialogueNode = node;
  if (_nextDialogueButton) {
    // Hidden until the entrance is over, so a tap can't skip a line that isn't on screen yet.
    Show(_nextDialogueButton, false);
    // The button outlives the step. Without removing the earlier listener, a second dialogue step
    // would advance two lines per tap. Removing by token leaves other listeners in place.
    _nextDialogueButton->onClick.Remove(_nextDialogueToken);
    _nextDialogueToken = _nextDialogueButton->onClick.Add([this] { NextDialogueLine(); });
  }
  const int leftId = node->FirstLeftCharacterId();
  const int rightId = node->FirstRightCharacterId();
  const auto shown = [](const engine::Ref<engine::Image>& portrait) { return portrait && portrait->sceneObject().activeSelf(); };
  // An id of -1 means nobody stands on that side. The pause is skipped when every needed portrait
  // is already showing.
  if ((leftId != -1 && !shown(_leftCharacterImage)) || (rightId != -1 && !shown(_rightCharacterImage))) {
    co_await engine::Seconds{CharacterEnterSeconds};
  }
  bool leftNewlyShown = false;
  if (leftId != -1 && _leftCharacterImage) {
    // Read before SetupPortrait, which activates the image and would make it look as if it had
    // been there already.
    leftNewlyShown = !shown(_leftCharacterImage);
    SetupPortrait(*_leftCharacterImage, leftId, true);
  }
  if (rightId != -1 && _rightCharacterImage) {
    SetupPortrait(*_rightCharacterImage, rightId, false);
  }
  Show(_characterNodeMask, true);
  Show(_characterDialogRoot, true);
  // A right character brings this pause even if already shown; a left one only when it has just
  // appeared.
  if (leftNewlyShown || rightId != -1) {
    co_await engine::Seconds{CharacterEnterSeconds};
  }
  Show(_nextDialogueButton, true);
  ShowDialogueLine();
}

int GuideDialog::GuideId() const { return _curGuideNodeGraph ? _curGuideNodeGraph->GuideId() : 0; }

void GuideDialog::SetupPortrait(engine::Image& portrait, int characterId, bool faceRight) {
  bool mirrored = false;
  portrait.sprite = nullptr;
  // Only ids 0 and 1 have a sprite; another id leaves the portrait without one. On the left side,
  // where faceRight is true, character 0 is drawn as it is and character 1 is mirrored; on the
  // right it is the other way round.
  if (characterId == 0 || characterId == 1) {
    portrait.sprite = _characterDialogueSprites[static_cast<std::size_t>(characterId)];
    // Character 0 is drawn facing right, character 1 facing left.
    mirrored = characterId == 0 ? !faceRight : faceRight;
  }
  if (portrait.sprite) {
    portrait.SetNativeSize();
  }
  // The exit fade ends at alpha 0, so a returning character would stay invisible without this.
  portrait.color.a = 1.0f;
  if (engine::Ref<engine::Transform> transform = engine::Transform::Of(portrait.sceneObject())) {
    transform->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
  portrait.sceneObject().SetActive(true);
}

void GuideDialog::ShowDialogueLine() {
  if (_curCharacterDialogueNode == nullptr) {
    return;
  }
  const auto& lines = _curCharacterDialogueNode->GuideCharacterDatas();
  // An empty line list shows nothing, and the next tap then ends the step.
  if (_curCharacterDialogueIndex < 0 || static_cast<std::size_t>(_curCharacterDialogueIndex) >= lines.size()) {
    return;
  }
  const GuideCharacterData& line = lines[static_cast<std::size_t>(_curCharacterDialogueIndex)];
  const auto texts = UIConfigService::Instance().UiLocalizationSettings();
  const std::string text = ParseIntroduceText(texts ? texts->GetDialogueContent(line._guideDialogueContentIndex) : std::string());
  // The line's facing also picks the side of its text: a speaker facing right stands on the left.
  const bool left = line._isFaceRight;
  Show(_leftContentRoot, left);
  Show(_rightContentRoot, !left);
  if (const engine::Ref<engine::Text>& label = left ? _leftContentTMP : _rightContentTMP) {
    label->text = text;
  }
  engine::Log::Info(engine::Format("[Guide Dialog] guide {0} line {1} waits for a tap", GuideId(), _curCharacterDialogueIndex + 1));
}

void GuideDialog::NextDialogueLine() {
  if (IsClosed()) {
    return;
  }
  ++_curCharacterDialogueIndex;
  // With three lines, the tap after the third makes the index 3 and ends the step.
  if (_curCharacterDialogueNode != nullptr &&
      static_cast<std::size_t>(_curCharacterDialogueIndex) >= _curCharacterDialogueNode->GuideCharacterDatas().size()) {
    _curCharacterDialogueIndex = 0;
    // Read before the node pointer is dropped. True sends the characters off; false leaves their
    // portraits up for the next step.
    const bool closeCharacterNode = _curCharacterDialogueNode->AutoNext();
    _curCharacterDialogueNode = nullptr;
    StartRoutine(DelayDoNextStepGuide(closeCharacterNode));
    return;
  }
  ShowDialogueLine();
}

engine::Routine GuideDialog::DelayDoNextStepGuide(bool closeCharacterNode) {
  Show(_leftContentRoot, false);
  Show(_rightContentRoot, false);
  Show(_characterNodeMask, false);
  Show(_nextDialogueButton, false);
  if (closeCharacterNode) {
    for (const engine::Ref<engine::Image>& portrait : {_leftCharacterImage, _rightCharacterImage}) {
      if (portrait && portrait->sceneObject().activeSelf()) {
        engine::Tween exit = engine::ObjectTweens::Fade(*portrait, 0.0f, CharacterExitSeconds);
        engine::ObjectTweens::Link(exit, *this);
      }
    }
    // Lasts as long as the fades started above, so the portraits are deactivated only once they
    // are transparent. The wait happens even when no portrait was showing.
    co_await engine::Seconds{CharacterExitSeconds};
    CloseCharacterView();
  }
  DoNextStepGuide();
}

void GuideDialog::CloseCharacterView() {
  Show(_leftCharacterImage, false);
  Show(_rightCharacterImage, false);
  Show(_leftContentRoot, false);
  Show(_rightContentRoot, false);
  Show(_characterDialogRoot, false);
}

// [Click step]

void GuideDialog::PlayClickStep(const GuideClickUiNode& node) {
  _guideClickUiGameObjectPath = node.GuideUiGameObjectPath();
  engine::Ref<engine::SceneObject> target = GuideScenePath::Find(_guideClickUiGameObjectPath);
  if (!target) {
    engine::Log::Error("[Guide Dialog] GuideUiGameObjectPath = " + _guideClickUiGameObjectPath + " is Error!!!");
    // Not built yet: the guide waits for it instead of being lost.
    GuideNodeGraph* graph = _curGuideNodeGraph;
    // This dialog lets go of the graph before handing it over, so nothing that still arrives here
    // can advance it.
    _curGuideNodeGraph = nullptr;
    GuideService::Instance().WaitForTarget(graph);
    Close();
    return;
  }
  _originGuideGo = target;
  engine::Ref<engine::SceneObject> element = GuideScenePath::FindBelow(*target, node.GuideClickUiGameObjectPath());
  // A click path that leads nowhere makes the whole target the clickable element.
  if (!element) {
    element = target;
  }
  engine::Ref<engine::SceneObject> copy = GuideUiCopy::Copy(*target, _cloneUiContainer);
  engine::Ref<engine::RectTransform> targetRect = target->GetComponent<engine::RectTransform>();
  engine::Ref<engine::RectTransform> copyRect = copy->GetComponent<engine::RectTransform>();
  if (targetRect && copyRect) {
    copyRect->SetLocalScale(targetRect->localScale());
    RectTransformExtensions::CloneSize(*targetRect, *copyRect);
  }
  // The event comes from the original element, not from the copy. For other event types the tap
  // only moves the guide on.
  _curClickEvent = node.EventType() == GuideClickUiNode::ClickEventType::CopyClickEvent ? ClickEventOf(*element) : nullptr;
  StartRoutine(HookTapNextFrame());
  PlaceClickArea(*copy, node);
  // A business lying outside the visible range is scrolled into view. The scroll moves the
  // original, so the copy and hit area have to be placed a second time.
  if (!ClickAreaInsideRange() && _guideClickUiGameObjectPath.starts_with(MAP_BUSINESS_PATH)) {
    static const std::regex businessItem(R"(BusinessItem_([1-9]\d*))");
    const auto begin = std::sregex_iterator(_guideClickUiGameObjectPath.begin(), _guideClickUiGameObjectPath.end(), businessItem);
    // The id is taken only when the path names exactly one business: BusinessItem_12 gives 12,
    // while two matches would be ambiguous.
    if (std::distance(begin, std::sregex_iterator()) == 1) {
      const int businessId = std::stoi((*begin)[1].str());
      if (MapScreen* map = FindMapScreen(); map != nullptr && businessId > 0) {
        map->ReScrollViewToBusinessImmediately(businessId);
        PlaceClickArea(*copy, node);
      }
    }
  }
  PlaceHudBackgrounds(node, *target);
  // Comes after the copy was made and placed, so that only the copy is seen. OnGuideTap shows the
  // original again.
  if (node.HideOriginGuideUiGo()) {
    target->SetActive(false);
  }
  PlaceHand(node, *target);
  Show(_clickUiNodeMask, node.ShowMask());
  Show(_clickCloneUiRoot, true);
}

void GuideDialog::PlaceClickArea(engine::SceneObject& copy, const GuideClickUiNode& node) {
  // The copy has to sit on the original first, because the hit area below is measured from the
  // copy.
  if (_originGuideGo) {
    if (engine::Ref<engine::Transform> copyTransform = engine::Transform::Of(copy)) {
      copyTransform->SetPosition(engine::Transform::Of(*_originGuideGo)->position());
    }
  }
  if (!_clickArea) {
    return;
  }
  engine::Ref<engine::SceneObject> element = GuideScenePath::FindBelow(copy, node.GuideClickUiGameObjectPath());
  engine::Ref<engine::RectTransform> elementRect =
      (element ? *element : copy).GetComponent<engine::RectTransform>();
  engine::Ref<engine::RectTransform> area = _clickArea->sceneObject().GetComponent<engine::RectTransform>();
  if (!elementRect || !area) {
    return;
  }
  const UIBounds bounds = UGUIMathf::calculateWorldBounds(*elementRect);
  area->SetPosition({bounds.center.x, bounds.center.y, 0});
  // World bounds include the canvas scale, while sizeDelta doesn't: a world width of 300 at scale
  // 1.5 becomes 200. A scale of zero or less is replaced by 1 to keep the division valid.
  const float scale = ScreenManager::Instance().UIRootCanvasScale();
  const float divisor = scale > 0 ? scale : 1.0f;
  area->sizeDelta = {bounds.size.x / divisor, bounds.size.y / divisor};
}

bool GuideDialog::ClickAreaInsideRange() const {
  // When the range can't be measured the area counts as inside, so no scrolling is tried.
  if (!_guideRange || !_clickArea || !_canvas) {
    return true;
  }
  engine::Ref<engine::RectTransform> area = _clickArea->sceneObject().GetComponent<engine::RectTransform>();
  return !area || RectExtensions::Contains(RectTransformExtensions::GetScreenRect(*_guideRange, *_canvas),
                                           RectTransformExtensions::GetScreenRect(*area, *_canvas));
}

MapScreen* GuideDialog::FindMapScreen() {
  // Looked up again while the reference is empty; the result is null when the current map screen
  // is not a MapScreen.
  if (!_mapScreen) {
    _mapScreen = engine::Ref<MapScreen>(dynamic_cast<MapScreen*>(ScreenManager::Instance().MapScreen().Get()));
  }
  return _mapScreen.Get();
}

void GuideDialog::PlaceHudBackgrounds(const GuideClickUiNode& node, engine::SceneObject& target) {
  const std::string& path = node.GuideUiGameObjectPath();
  const engine::Vector3 targetPosition = engine::Transform::Of(target)->position();
  const bool bottomMenu = path.starts_with(MAIN_BOTTOM_HUD_MENU);
  engine::Ref<HUDCurrencyBar> bar = target.GetComponent<HUDCurrencyBar>();
  // The top bars have no folder of their own: a target under the HUD with a bar is one.
  const bool topBar = !bottomMenu && path.starts_with(MAIN_TOP_HUD_MENU) && bar;
  // Both backgrounds are set on each click step, to hidden as well as shown, so one left from an
  // earlier step disappears.
  Show(_hudMenuBtnBg, bottomMenu);
  if (bottomMenu && _hudMenuBtnBg) {
    engine::Ref<HudMenuButton> button = target.GetComponent<HudMenuButton>();
    engine::Transform::Of(*_hudMenuBtnBg)->SetPosition(button ? button->GetIconBgWorldPos() : targetPosition);
  }
  Show(_colaCoinBg, topBar);
  if (topBar && _colaCoinBg) {
    engine::Transform::Of(*_colaCoinBg)->SetPosition(bar->GetIconBgWorldPos());
  }
}

void GuideDialog::PlaceHand(const GuideClickUiNode& node, engine::SceneObject& target) {
  // Two tweens would otherwise pull the same hand towards different ends.
  StopHand();
  if (!_handArrowTrans) {
    return;
  }
  if (node.ArrowDirection() == GuideClickUiNode::ArrowDirectionEnum::None) {
    Show(_handArrowTrans, false);
    return;
  }
  engine::RectTransform& hand = *_handArrowTrans;
  // The world position puts the hand on the target; the offset is then added in the hand's local
  // units.
  hand.SetPosition(engine::Transform::Of(target)->position());
  engine::Vector3 start = hand.localPosition();
  start.x += node.ArrowOffset().x;
  start.y += node.ArrowOffset().y;
  hand.SetLocalPosition(start);
  engine::Vector3 rotation;
  engine::Vector3 end = start;
  // The hand swings away from its start against the named direction: for Up, a start y of 100
  // gives an end of 100 - ARROW_MOVE_DISTANCE. The default case covers the remaining direction,
  // with the end to the right.
  switch (node.ArrowDirection()) {
    case GuideClickUiNode::ArrowDirectionEnum::Up:
      rotation = {0, 0, -90};
      end.y -= ARROW_MOVE_DISTANCE;
      break;
    case GuideClickUiNode::ArrowDirectionEnum::Right:
      rotation = {0, -180, 0};
      end.x -= ARROW_MOVE_DISTANCE;
      break;
    case GuideClickUiNode::ArrowDirectionEnum::Down:
      rotation = {0, 0, 90};
      end.y += ARROW_MOVE_DISTANCE;
      break;
    default:
      rotation = {0, 0, 0};
      end.x += ARROW_MOVE_DISTANCE;
      break;
  }
  hand.SetLocalEulerAngles(rotation);
  _arrowMoveTween = engine::ObjectTweens::LocalMove(hand, end, ARROW_MOVE_TWEEN_TIME);
  // -1 repeats without end, and Yoyo plays each second pass backwards, so the hand returns
  // smoothly instead of jumping.
  _arrowMoveTween.SetLoops(-1, engine::LoopType::Yoyo);
  engine::ObjectTweens::Link(_arrowMoveTween, *this);
  Show(_handArrowTrans, true);
}

engine::Routine GuideDialog::HookTapNextFrame() {
  // OnGuideTap runs inside this same onClick and may start the next click step. Waiting a frame
  // keeps the new listener out of the tap being handled, and lets the area reach its final place
  // before its centre is logged.
  co_await engine::NextFrame{};
  if (!_clickArea) {
    co_return;
  }
  _clickArea->onClick.Clear();
  _clickArea->onClick.Add([this] { OnGuideTap(); });
  // Where a player taps now, in screen pixels from the bottom left.
  if (const auto point = engine::ScriptedObjectInput::ScreenCenter(_clickArea->sceneObject())) {
    engine::Log::Info(engine::Format("[Guide Dialog] guide {0} points at {1}, tap at ({2:0}, {3:0})", GuideId(),
                                     _guideClickUiGameObjectPath, point->x, point->y));
  }
}

void GuideDialog::OnGuideTap() {
  if (IsClosed()) {
    return;
  }
  if (_originGuideGo) {
    // Shown again before the click is replayed, so the element's handlers find it active.
    _originGuideGo->SetActive(true);
  }
  if (_clickArea) {
    // One tap per step: the next click step hooks the hit area again.
    _clickArea->onClick.Clear();
  }
  // Moved into a local because the handler may reset or close this dialog, which would otherwise
  // destroy the function while it runs.
  const std::function<void()> click = std::move(_curClickEvent);
  _curClickEvent = nullptr;
  const engine::Ref<GuideDialog> self(this);
  if (click) {
    click();
  }
  // The replayed click can close or destroy the dialog, so members may be used again only after
  // this check.
  if (self && !self->IsClosed()) {
    DoNextStepGuide();
  }
}

// [Other steps]

void GuideDialog::PlayCommonDialog(const GuideCommonDialogNode& node) {
  if (_commonIntroduceTMP) {
    _commonIntroduceTMP->text = ParseIntroduceText(node.IntroduceText());
  }
  if (_commonButtonText) {
    _commonButtonText->text = node.ButtonText();
  }
  if (_commonTitleTMP) {
    _commonTitleTMP->text = node.Title();
  }
  if (_commonNextButtonPro) {
    // Drops the listener of an earlier common dialog step; with two, one tap would skip a step.
    _commonNextButtonPro->onClick.Clear();
    _commonNextButtonPro->onClick.Add([this] { DoNextStepGuide(); });
  }
  Show(_commonDialgoMask, true);
  Show(_commonDialogRoot, true);
  if (_commonDialogRoot) {
    engine::Transform& root = *engine::Transform::Of(*_commonDialogRoot);
    // The window grows from 1% to full size, and OutBack takes it slightly past full before it
    // settles.
    root.SetLocalScale({0.01f, 0.01f, 1.0f});
    engine::Tween enter = engine::ObjectTweens::Scale(root, {1, 1, 1}, WINDOW_ANIMATION_DURATION);
    enter.SetEase(engine::Ease::OutBack);
    engine::ObjectTweens::Link(enter, *this);
  }
}

void GuideDialog::PlayBubble(const GuideBubbleNode& node) {
  if (_bubbleDialogText) {
    _bubbleDialogText->text = node.BubbleContext();
  }
  if (_bubbleDialogRoot) {
    engine::Transform::Of(*_bubbleDialogRoot)->SetLocalPosition({node.BubblePos().x, node.BubblePos().y, 0});
  }
  Show(_bubbleDialogRoot, true);
  Show(_bubbleLeftArrow, node.ShowLeftArrow());
  Show(_bubbleRightArrow, !node.ShowLeftArrow());
  if (const engine::Ref<engine::SceneObject>& tail = node.ShowLeftArrow() ? _bubbleLeftArrow : _bubbleRightArrow) {
    // ArrowDis is the tail's horizontal position in the bubble; its height is fixed.
    engine::Transform::Of(*tail)->SetLocalPosition({node.ArrowDis(), BubbleArrowY, 0});
  }
  if (_bubbleNextButton) {
    _bubbleNextButton->onClick.Clear();
    _bubbleNextButton->onClick.Add([this] {
      // ClearStepPresentation leaves the bubble alone, so it has to be hidden here.
      Show(_bubbleDialogRoot, false);
      DoNextStepGuide();
    });
  }
}

void GuideDialog::PlayContentMove(const GuideContentMoveNode& node) {
  engine::Ref<engine::SceneObject> content = GuideScenePath::Find(node.ContentPath());
  if (!content) {
    // Nothing to move: the guide goes on rather than stopping on a path that changed.
    engine::Log::Warning("[Guide Dialog] ContentPath = " + node.ContentPath() + " names no object");
    DoNextStepGuide();
    return;
  }
  engine::Transform& transform = *engine::Transform::Of(*content);
  const engine::Vector3 end{node.MoveTarget().x, node.MoveTarget().y, 0};
  // Without a duration the content jumps to its place, the delay is ignored, and the next step
  // starts within this call.
  if (node.TweenTime() <= 0) {
    transform.SetLocalPosition(end);
    DoNextStepGuide();
    return;
  }
  engine::Tween move = engine::ObjectTweens::LocalMove(transform, end, node.TweenTime());
  move.SetEase(EaseFromNumber(node.TweenEase()));
  if (node.TweenDelay() > 0) {
    move.SetDelay(node.TweenDelay());
  }
  // This tween is not linked to the dialog as the others are, so it can complete after the dialog
  // has gone.
  const engine::Ref<GuideDialog> self(this);
  move.OnComplete([self] {
    if (self && !self->IsClosed()) {
      self->DoNextStepGuide();
    }
  });
}

engine::Routine GuideDialog::WaitThenNext(float seconds) {
  // A dialog closed during the wait is caught by DoNextStepGuide, and ResetView stops the wait
  // when another guide starts.
  co_await engine::Seconds{seconds};
  DoNextStepGuide();
}

}  // namespace game
