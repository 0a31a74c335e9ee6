/*
 * Builds the object tree of the guide overlay in code and stores its parts in the public fields of
 * GuideDialog, so that the dialog has them ready when it plays a step. BuildTemplate puts the
 * dialog on the root first, because the four builders after it write into that component. The
 * character, click and common builders each add a dim mask and, beside it, a view; the bubble has
 * a view alone. Masks and views are siblings under the root and start inactive, so showing a step
 * means switching on its mask and its view separately.
 */
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/GuideDialog.h"
#include "game/ui/ViewBuilder.h"

namespace game {

namespace {

constexpr const char* GuideSpritesPath = "Sprites/UI/GuideSprites";
// Draws above every dialog.
constexpr const char* GuideLayerName = "Guide";
constexpr engine::Color MaskColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color Invisible{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color BubbleColor{1.0f, 1.0f, 1.0f, 1.0f};
// The highlighted element counts as visible inside the screen less the HUD's bars.
constexpr float RangeSide = 20;
constexpr float RangeTop = 260;
constexpr float RangeBottom = 320;
// The dialogue plays on a dimmed stage above the bottom menu; the HUD and the map stay clear.
constexpr float StageBottom = 220;
// Measured up from StageBottom, so the dimmed band runs from 220 to 920 above the bottom edge.
constexpr float StageHeight = 700;
constexpr engine::Vector2 PortraitSize{420, 420};
constexpr float PortraitX = 300;
constexpr float PortraitY = -480;
constexpr engine::Vector2 SpeechSize{960, 260};
constexpr float SpeechY = -170;
constexpr engine::Vector2 HandSize{160, 160};
constexpr engine::Vector2 HudBackgroundSize{240, 240};
constexpr engine::Vector2 CommonSize{880, 720};
constexpr engine::Vector2 BubbleSize{640, 320};
// Tied to BubbleSize and GuideDialog::BubbleArrowY. With centred pivots, a tail at -187 reaches up
// to -155, which overlaps the bubble's lower edge at -160 by 5 units; changing either height
// without that constant opens a gap or hides the tail.
constexpr engine::Vector2 TailSize{64, 64};

std::shared_ptr<const engine::Sprite> GuideSprite(const char* name) {
  return engine::Resources::LoadSubAsset<engine::Sprite>(GuideSpritesPath, name);
}

// The zero position and size are placeholders: Stretch then fits the child to its parent.
engine::Ref<engine::SceneObject> Stretched(engine::SceneObject& parent, const char* name) {
  engine::Ref<engine::SceneObject> child = ViewBuilder::Child(parent, name, {0, 0}, {0, 0});
  engine::RectTransform::Of(*child)->Stretch();
  return child;
}

engine::Ref<engine::SceneObject> Mask(engine::SceneObject& parent, const char* name) {
  engine::Ref<engine::SceneObject> mask = Stretched(parent, name);
  mask->AddComponent<engine::Image>()->color = MaskColor;
  mask->SetActive(false);
  return mask;
}

// White leaves the sprite's own colours untinted, and preserveAspect fits it inside the given size
// without distortion. These pictures take no raycasts, so the hand can lie over the click area
// without swallowing the tap.
engine::Ref<engine::Image> Sprited(engine::SceneObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                                   const char* sprite) {
  engine::Ref<engine::Image> image = ViewBuilder::Picture(parent, name, position, size, engine::Color::white());
  image->sprite = GuideSprite(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// A speech bubble with its text, hidden.
engine::Ref<engine::SceneObject> Speech(engine::SceneObject& parent, const char* name, engine::Ref<engine::Text>& text) {
  // The label is a child of the bubble, so switching the returned object hides or shows both; the
  // label itself goes back through the text reference. Its box is 960 - 80 = 880 wide and 260 - 60
  // = 200 high.
  engine::Ref<engine::Image> bubble = ViewBuilder::Picture(parent, name, {0, SpeechY}, SpeechSize, BubbleColor);
  text = ViewBuilder::Label(bubble->sceneObject(), "Text", {0, 0}, {SpeechSize.x - 80, SpeechSize.y - 60}, 46, ViewBuilder::InkColor);
  bubble->sceneObject().SetActive(false);
  return engine::Ref<engine::SceneObject>(&bubble->sceneObject());
}

void BuildCharacterDialogue(engine::SceneObject& root, GuideDialog& dialog) {
  dialog._characterNodeMask = Mask(root, "CharacterNodeMask");
  engine::Ref<engine::RectTransform> stage = dialog._characterNodeMask->GetComponent<engine::RectTransform>();
  // Replaces the full stretch set by Mask. Both anchors lie on the parent's bottom edge and span
  // its width, so a sizeDelta.x of 0 means full width while y is the real height; the bottom pivot
  // makes the offset lift the lower edge.
  stage->anchorMin = {0, 0};
  stage->anchorMax = {1, 0};
  stage->pivot = {0.5f, 0};
  stage->anchoredPosition = {0, StageBottom};
  stage->sizeDelta = {0, StageHeight};
  engine::Ref<engine::SceneObject> view = Stretched(root, "CharacterDialogRoot");
  dialog._characterDialogRoot = view;
  dialog._leftCharacterImage = Sprited(*view, "LeftCharacter", {-PortraitX, PortraitY}, PortraitSize, "guide_character_0");
  dialog._rightCharacterImage = Sprited(*view, "RightCharacter", {PortraitX, PortraitY}, PortraitSize, "guide_character_1");
  // Each portrait is hidden on its own as well as through the view, so activating the view alone
  // shows no character.
  dialog._leftCharacterImage->sceneObject().SetActive(false);
  dialog._rightCharacterImage->sceneObject().SetActive(false);
  dialog._leftContentRoot = Speech(*view, "LeftContent", dialog._leftContentTMP);
  dialog._rightContentRoot = Speech(*view, "RightContent", dialog._rightContentTMP);
  // Index 0 holds the sprite the left portrait starts with, index 1 that of the right one.
  dialog._characterDialogueSprites = {GuideSprite("guide_character_0"), GuideSprite("guide_character_1")};
  // A tap anywhere shows the next line.
  dialog._nextDialogueButton = ViewBuilder::Button(*view, "NextDialogueButton", {0, 0}, {0, 0}, Invisible);
  // Stretches over the whole view, not just the dimmed stage, so taps above or below the stage
  // count too.
  engine::RectTransform::Of(dialog._nextDialogueButton->sceneObject())->Stretch();
  dialog._nextDialogueButton->sceneObject().SetActive(false);
  view->SetActive(false);
}

void BuildClickStep(engine::SceneObject& root, GuideDialog& dialog) {
  dialog._clickUiNodeMask = Mask(root, "ClickUiNodeMask");
  engine::Ref<engine::SceneObject> view = Stretched(root, "ClickCloneUiRoot");
  dialog._clickCloneUiRoot = view;
  dialog._hudMenuBtnBg = engine::Ref<engine::SceneObject>(
      &Sprited(*view, "HudMenuBtnBg", {0, 0}, HudBackgroundSize, "guide_highlight")->sceneObject());
  dialog._colaCoinBg = engine::Ref<engine::SceneObject>(
      &Sprited(*view, "ColaCoinBg", {0, 0}, HudBackgroundSize, "guide_highlight")->sceneObject());
  // Hidden separately from the view, so a click step shows neither background unless it switches
  // one on.
  dialog._hudMenuBtnBg->SetActive(false);
  dialog._colaCoinBg->SetActive(false);
  dialog._cloneUiContainer = Stretched(*view, "CloneUiContainer");
  // The hit area and the hand are siblings of CloneUiContainer, not its children, so emptying the
  // container of copies leaves both in place. The 100 by 100 size is only a starting value.
  dialog._clickArea = ViewBuilder::Child(*view, "ClickArea", {0, 0}, {100, 100})->AddComponent<NonDrawingGraphic>();
  engine::Ref<engine::Image> hand = Sprited(*view, "HandArrow", {0, 0}, HandSize, "guide_hand");
  dialog._handArrowTrans = hand->sceneObject().GetComponent<engine::RectTransform>();
  view->SetActive(false);
}

void BuildCommonDialog(engine::SceneObject& root, GuideDialog& dialog) {
  dialog._commonDialgoMask = Mask(root, "CommonDialgoMask");
  engine::Ref<engine::SceneObject> window = ViewBuilder::Panel(root, CommonSize, "", &dialog._commonTitleTMP);
  window->SetName("CommonDialogRoot");
  dialog._commonDialogRoot = window;
  dialog._commonIntroduceTMP = ViewBuilder::Label(*window, "Introduce", {0, 20}, {CommonSize.x - 120, 360}, 46, ViewBuilder::InkColor);
  // The y offset is -720 / 2 + 110 = -250, which keeps the button's position 110 above the
  // window's lower edge if CommonSize.y changes.
  dialog._commonNextButtonPro = ViewBuilder::TextButton(*window, "NextButton", {0, -CommonSize.y / 2 + 110}, {360, 120},
                                                        ViewBuilder::ConfirmColor, "Go");
  // Relies on TextButton making the label the button's first child; a child inserted before it
  // would break this lookup.
  dialog._commonButtonText = dialog._commonNextButtonPro->sceneObject().GetChild(0)->GetComponent<engine::Text>();
  window->SetActive(false);
}

void BuildBubble(engine::SceneObject& root, GuideDialog& dialog) {
  engine::Ref<engine::SceneObject> view = Stretched(root, "BubbleDialogRoot");
  dialog._bubbleDialogRoot = view;
  // Fills the view, so a tap beside the bubble counts as well. The bubble picture below gives up
  // raycasts so that it does not block this area.
  dialog._bubbleNextButton = Stretched(*view, "BubbleNextButton")->AddComponent<NonDrawingGraphic>();
  engine::Ref<engine::Image> bubble = ViewBuilder::Picture(*view, "Bubble", {0, 0}, BubbleSize, BubbleColor);
  bubble->raycastTarget = false;
  dialog._bubbleDialogText = ViewBuilder::Label(bubble->sceneObject(), "Text", {0, 0}, {BubbleSize.x - 60, BubbleSize.y - 40}, 44,
                                                ViewBuilder::InkColor);
  // The tails hang on the view rather than on the bubble, so moving the bubble picture alone would
  // leave them behind.
  dialog._bubbleLeftArrow = engine::Ref<engine::SceneObject>(&Sprited(*view, "LeftArrow", {0, 0}, TailSize, "guide_bubble_tail")->sceneObject());
  dialog._bubbleRightArrow = engine::Ref<engine::SceneObject>(&Sprited(*view, "RightArrow", {0, 0}, TailSize, "guide_bubble_tail")->sceneObject());
  view->SetActive(false);
}

}  // namespace

void GuideDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<GuideDialog> dialog = ViewBuilder::Dialog<GuideDialog>(root, DialogID_GuideDialog);
  // The guide lies over the screen as it is: nothing scales in or out.
  dialog->_playOpenAnim = dialog->_playCloseAnim = false;
  // The root must carry a Canvas by this point, as the next line uses it unchecked.
  dialog->_canvas = root.GetComponent<engine::Canvas>();
  dialog->_canvas->sortingLayerName = GuideLayerName;
  engine::Ref<engine::SceneObject> range = Stretched(root, "GuideRange");
  dialog->_guideRange = range->GetComponent<engine::RectTransform>();
  // The insets go left, bottom, right, top. On a 1080 by 1920 canvas the range is 1040 wide and
  // 1920 - 320 - 260 = 1340 high. Unlike the views it stays active, and it has no graphic, so it
  // serves purely as a measure.
  dialog->_guideRange->Stretch(RangeSide, RangeBottom, RangeSide, RangeTop);
  BuildCharacterDialogue(root, *dialog);
  BuildClickStep(root, *dialog);
  BuildCommonDialog(root, *dialog);
  BuildBubble(root, *dialog);
}

}  // namespace game
