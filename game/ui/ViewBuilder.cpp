/*
 * Assembles interface pieces from scene objects, rectangles and components, each helper building
 * on the smaller ones. Child creates and places a rectangle, Label and Picture add text or an
 * image to it, and Button, Bar, InputField and Panel combine those. Positions are offsets inside
 * the parent, and sizes are in the same units. The helpers return references to the component or
 * object a caller is likely to adjust next, so templates can refine a piece after it is made.
 */
#include "game/ui/ViewBuilder.h"

#include "engine/render/SpriteSheet.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {
namespace {

constexpr engine::Color HintColor{0.55f, 0.55f, 0.55f, 1.0f};
constexpr engine::Color CaretColor{0.1f, 0.3f, 0.8f, 1.0f};
constexpr engine::Color SelectionColor{0.6f, 0.75f, 1.0f, 1.0f};
constexpr float FieldPadding = 20;

}  // namespace

engine::Ref<engine::Canvas> ViewBuilder::DialogRoot(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  // Lets the dialog sort by its own layer and order instead of following the canvas above it. The
  // order itself is left to the caller, as the loading view does for its toast.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = ScreenManager::DialogLayerName;
  return canvas;
}

engine::Ref<engine::SceneObject> ViewBuilder::Panel(engine::SceneObject& root, engine::Vector2 size, const char* title,
                                                  engine::Ref<engine::Text>* titleLabel) {
  engine::Ref<engine::SceneObject> content = Child(root, "Content", {0, 0}, size);
  content->AddComponent<engine::Image>()->color = PanelColor;
  // The title's centre sits 80 below the top edge and its box is 90 high. In a panel 560 high that
  // puts the centre at 200 and the box from 155 to 245, which leaves 35 free above it. The width
  // leaves 60 at each side.
  engine::Ref<engine::Text> label = Label(*content, "Title", {0, size.y / 2 - 80}, {size.x - 120, 90}, 60, InkColor);
  label->text = title;
  if (titleLabel) {
    *titleLabel = label;
  }
  return content;
}

engine::Ref<UIButtonPro> ViewBuilder::TextButton(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                               engine::Vector2 size, const engine::Color& color, const char* label) {
  engine::Ref<UIButtonPro> button = Button(parent, name, position, size, color);
  // The label is a child of the button and smaller than it by 20 and 10, which keeps the text 10
  // from the sides and 5 from the top and bottom.
  Label(button->sceneObject(), "Label", {0, 0}, {size.x - 20, size.y - 10}, 48, engine::Color::white())->text = label;
  return button;
}

engine::Event<>::Token ViewBuilder::CloseOnClick(UIButtonPro& button, DialogBase& dialog, std::function<void()> action) {
  // The handler holds a Ref instead of the plain reference, so it can test whether the dialog
  // still exists when the click comes.
  engine::Ref<DialogBase> target(&dialog);
  return button.onClick.Add([target, action = std::move(action)] {
    // Returning here skips the action as well as the close.
    if (!target || target->IsClosed()) {
      return;
    }
    if (action) {
      // A copy: the action may destroy this handler with the dialog.
      const std::function<void()> run = action;
      run();
    }
    if (target) {
      target->Close();
    }
  });
}

const std::shared_ptr<engine::Material>& ViewBuilder::GreyMaterial() {
  // Created on the first call and then shared by every caller, so changing a property of it would
  // change all pictures that use it.
  static const auto grey = std::make_shared<engine::Material>("Grey", engine::Material::kGrey);
  return grey;
}

// The base of the other pieces: the object is created under its parent first, and then its
// rectangle takes the offset and the size.
engine::Ref<engine::SceneObject> ViewBuilder::Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                                    engine::Vector2 size) {
  engine::Ref<engine::SceneObject> child = engine::SceneObject::Create(name, engine::Ref<engine::SceneObject>(&parent));
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*child);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return child;
}

engine::Ref<engine::Text> ViewBuilder::Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, float fontSize, const engine::Color& color,
                                             const std::string& text) {
  engine::Ref<engine::Text> label = Child(parent, name, position, size)->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Each label gets the icon sheet, so a text with sprite tags can be assigned at any later time
  // without further setup.
  label->spriteAsset = engine::Resources::Load<engine::SpriteSheet>(TextSpritesPath);
  label->text = text;
  return label;
}

engine::Ref<engine::Image> ViewBuilder::Picture(engine::SceneObject& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> image = Child(parent, name, position, size)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Ref<ProgressBar> ViewBuilder::Bar(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                          engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> track = Picture(parent, name, position, size, TrackColor);
  // The fill has the track's full size, so a full bar covers the track and an emptier one uncovers
  // it. It is a child of the track and draws over it.
  engine::Ref<engine::Image> fill = Picture(track->sceneObject(), "Fill", {0, 0}, size, color);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // The bar reads its fill when it is created, so the fill is set first.
  track->sceneObject().SetActive(false);
  engine::Ref<ProgressBar> bar = track->sceneObject().AddComponent<ProgressBar>();
  bar->progressBar = fill;
  // The component was added while the object was inactive, which holds back its start-up until
  // this call. Assigning progressBar after this line would let the bar start without its fill.
  track->sceneObject().SetActive(true);
  return bar;
}

engine::Ref<UIButtonPro> ViewBuilder::Button(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> image = Picture(parent, name, position, size, color);
  engine::Ref<UIButtonPro> button = image->sceneObject().AddComponent<UIButtonPro>();
  // The image and the button share one object; this gives the button the picture it acts on.
  button->_graphicImage = image;
  return button;
}

engine::Ref<engine::InputField> ViewBuilder::InputField(engine::SceneObject& parent, const std::string& name,
                                                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                                                        const std::string& hint) {
  engine::Ref<engine::Image> background = Picture(parent, name, position, size, engine::Color::white());
  engine::Ref<engine::InputField> field = background->sceneObject().AddComponent<engine::InputField>();
  engine::Ref<engine::SceneObject> textObject = Child(background->sceneObject(), "Text", {}, {});
  // The text area keeps 20 free at the sides and 10 at the top and bottom. The selection and the
  // caret are its children, so they share that inset.
  engine::RectTransform::Of(*textObject)->Stretch(FieldPadding, FieldPadding / 2, FieldPadding, FieldPadding / 2);
  // The selection starts with no width, and its height is one and a half times the font size: 60
  // for a size of 40.
  field->selectionHighlight =
      engine::RectTransform::Of(Picture(*textObject, "Selection", {}, {0, fontSize * 1.5f}, SelectionColor)->sceneObject());
  engine::Ref<engine::Text> text = textObject->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->color = InkColor;
  text->alignment = engine::TextAnchor::MiddleLeft;
  field->textComponent = text;
  field->caret = engine::RectTransform::Of(Picture(*textObject, "Caret", {}, {4, fontSize * 1.5f}, CaretColor)->sceneObject());
  // Matches the inset of the text area: a field of 400 by 80 gives a hint of 360 by 60.
  engine::Ref<engine::Text> placeholder =
      Label(background->sceneObject(), "Placeholder", {}, {size.x - 2 * FieldPadding, size.y - FieldPadding}, fontSize, HintColor, hint);
  // Label centres its text, so this puts the hint back at the left, where typed text begins.
  placeholder->alignment = engine::TextAnchor::MiddleLeft;
  field->placeholder = placeholder;
  // Comes last, when the text, caret, selection and hint are all in place for the field to update.
  field->SetText("");
  return field;
}

engine::Ref<ScrollViewAutoScroll> ViewBuilder::VerticalScroll(engine::SceneObject& view, engine::SceneObject& content,
                                                               bool clamped) {
  engine::Ref<engine::ScrollView> scroll = view.AddComponent<engine::ScrollView>();
  scroll->content = engine::RectTransform::Of(content);
  // Turns sideways dragging off, which leaves the vertical direction.
  scroll->horizontal = false;
  // Without clamping the movement type keeps the scroll view's own default.
  if (clamped) {
    scroll->movementType = engine::ScrollView::MovementType::Clamped;
  }
  engine::Ref<ScrollViewAutoScroll> autoScroll = view.AddComponent<ScrollViewAutoScroll>();
  // The auto-scroll sits on the same object but is given its scroll view explicitly, so it needs
  // this line to know what to move.
  autoScroll->_scrollRect = scroll;
  return autoScroll;
}

}  // namespace game
