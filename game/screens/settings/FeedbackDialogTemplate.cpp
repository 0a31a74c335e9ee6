/*
 * Builds the view of the feedback dialog in code: a title and close button, a masked scrolling
 * list, and an input field with a send button. Field assembles the input field with its text,
 * caret, selection and placeholder. BuildTemplate stores the parts in the dialog's fields, which
 * the dialog's own methods use at run time.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/FeedbackDialog.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Color ListColor{0.85f, 0.82f, 0.74f, 1.0f};
// Shared by the input's placeholder and the empty list's notice.
constexpr engine::Color HintColor{0.55f, 0.55f, 0.55f, 1.0f};
constexpr engine::Color CaretColor{0.1f, 0.3f, 0.8f, 1.0f};
constexpr engine::Color SelectionColor{0.6f, 0.75f, 1.0f, 1.0f};

// Selection and caret are children of the text object, so they are placed in the text's
// coordinates and move with it.
engine::Ref<engine::InputField> Field(engine::SceneObject& parent) {
  engine::Ref<engine::SceneObject> object = ViewBuilder::Child(parent, "InputField", {-110, -620}, {640, 110});
  object->AddComponent<engine::Image>()->color = engine::Color::white();
  engine::Ref<engine::InputField> field = object->AddComponent<engine::InputField>();
  engine::Ref<engine::SceneObject> textObject = ViewBuilder::Child(*object, "Text", {}, {});
  // The insets leave 600 by 90 of the 640 by 110 field, the same size as the placeholder, so typed
  // text and hint cover the same area.
  engine::RectTransform::Of(*textObject)->Stretch(20, 10, 20, 10);
  // Starts with no width, so no highlight shows until the field gives it one.
  engine::Ref<engine::SceneObject> selection = ViewBuilder::Child(*textObject, "Selection", {}, {0, 60});
  selection->AddComponent<engine::Image>()->color = SelectionColor;
  field->selectionHighlight = engine::RectTransform::Of(*selection);
  engine::Ref<engine::Text> text = textObject->AddComponent<engine::Text>();
  text->fontSize = 38;
  text->color = ViewBuilder::InkColor;
  text->alignment = engine::TextAnchor::MiddleLeft;
  field->textComponent = text;
  engine::Ref<engine::SceneObject> caret = ViewBuilder::Child(*textObject, "Caret", {}, {4, 56});
  caret->AddComponent<engine::Image>()->color = CaretColor;
  field->caret = engine::RectTransform::Of(*caret);
  engine::Ref<engine::Text> hint = ViewBuilder::Label(*object, "Placeholder", {0, 0}, {600, 90}, 38, HintColor);
  hint->alignment = engine::TextAnchor::MiddleLeft;
  hint->text = "Write to us...";
  field->placeholder = hint;
  // Comes last, when text, caret, selection and placeholder are all assigned, so the empty state
  // applies to a complete field.
  field->SetText("");
  return field;
}

}  // namespace

void FeedbackDialog::BuildTemplate(engine::SceneObject& root) {
  ViewBuilder::DialogRoot(root);
  engine::Ref<FeedbackDialog> dialog = root.AddComponent<FeedbackDialog>();
  dialog->_dialogId = DialogId_FeedbackDialog;

  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {960, 1500});
  content->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  ViewBuilder::Label(*content, "Title", {0, 680}, {800, 90}, 56, ViewBuilder::InkColor)->text = "Feedback";
  dialog->_closeBtn = ViewBuilder::Button(*content, "CloseBtn", {420, 690}, {100, 100}, ViewBuilder::CloseColor);
  ViewBuilder::Label(dialog->_closeBtn->sceneObject(), "Label", {0, 0}, {90, 90}, 52, engine::Color::white())->text.assign(1, 'X');

  engine::Ref<engine::SceneObject> view = ViewBuilder::Child(*content, "ScrollView", {0, 40}, {900, 1160});
  view->AddComponent<engine::Image>()->color = ListColor;
  // Cuts off the rows that lie outside the 900 by 1160 view while the list scrolls behind it.
  view->AddComponent<engine::RectMask>();
  view->AddComponent<engine::HitArea>();
  engine::Ref<engine::SceneObject> list = ViewBuilder::Child(*view, "MsgContent", {}, {900, 0});
  engine::Ref<engine::RectTransform> listRect = engine::RectTransform::Of(*list);
  // Anchored and pivoted at the top centre, the list keeps its upper edge and grows downwards as
  // rows are added.
  listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0.5f, 1.0f};
  engine::Ref<engine::VerticalLayoutGroup> layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 20;
  // Two rows that keep their height of 140 give a list of 20 + 140 + 20 + 140 + 20 = 340.
  layout->paddingTop = layout->paddingBottom = 20;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // The list is created with height 0 and takes its height from the layout through this fitter.
  // Without it the scroll view would have no content height to scroll over.
  list->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  dialog->_content = list;
  dialog->_scrollView = ViewBuilder::VerticalScroll(*view, *list);
  // A child of the view, not of the list, so the layout does not count the notice as a row and it
  // stays put when the list scrolls.
  engine::Ref<engine::Text> empty = ViewBuilder::Label(*view, "Empty", {0, 0}, {800, 200}, 44, HintColor);
  empty->text = "No messages yet";
  dialog->_emptyObject = engine::Ref<engine::SceneObject>(&empty->sceneObject());

  dialog->_inputField = Field(*content);
  // Level with the input field. Measured from the centres, the field ends at x = 210 and this
  // button starts at 260, which leaves a gap of 50.
  dialog->_sendBtn = ViewBuilder::Button(*content, "SendBtn", {360, -620}, {200, 110}, ViewBuilder::ConfirmColor);
  ViewBuilder::Label(dialog->_sendBtn->sceneObject(), "Label", {0, 0}, {190, 100}, 44, engine::Color::white())->text = "Send";
}

}  // namespace game
