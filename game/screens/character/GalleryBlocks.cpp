/*
 * Assembles the shared pieces of the gallery views out of ViewBuilder parts and hands back
 * references for the caller to fill and wire. Sizes and positions are in reference-screen units,
 * with children placed relative to their parent's middle unless their anchors are changed. Nothing
 * is kept between calls, so the references returned or written to the out parameters are the
 * caller's only direct handle on what was built.
 */
#include "game/screens/character/GalleryBlocks.h"

#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {
// The screen space the HUD's bars leave free, on the reference screen.
constexpr float TitleY = 770;
constexpr float ListTop = 710;
constexpr float ListBottom = -700;
constexpr float BackButtonY = -640;
}  // namespace

void GalleryBlocks::ScreenFrame(engine::SceneObject& root, const char* title, engine::Ref<engine::Text>& countLabel,
                                engine::Ref<UIButtonPro>& closeButton) {
  engine::RectTransform::Of(root)->Stretch();
  // Made before the title and button so that it is drawn behind them; its zero size is only a
  // start, as Stretch then fits it to the root.
  engine::Ref<engine::SceneObject> background = ViewBuilder::Child(root, "Background", {0, 0}, {0, 0});
  engine::RectTransform::Of(*background)->Stretch();
  background->AddComponent<engine::Image>()->color = ScreenColor;
  background->AddComponent<engine::HitArea>();
  ViewBuilder::Label(root, "Title", {-90, TitleY}, {520, 80}, 56, engine::Color::white(), title);
  countLabel = ViewBuilder::Label(root, "Count", {230, TitleY}, {200, 80}, 52, engine::Color::white());
  closeButton = ViewBuilder::TextButton(root, "BackButton", {0, BackButtonY}, {320, 100}, ViewBuilder::CloseColor, "BACK");
}

GalleryBlocks::List GalleryBlocks::ScrollList(engine::SceneObject& root, float contentWidth) {
  const float height = ListTop - ListBottom;
  // The height is 710 - (-700) = 1410 and the middle (710 - 700) / 2 = 5, so the view spans
  // exactly ListBottom to ListTop.
  engine::Ref<engine::SceneObject> view = ViewBuilder::Child(root, "ScrollView", {0, (ListTop + ListBottom) / 2}, {1080, height});
  view->AddComponent<engine::RectMask>();
  view->AddComponent<engine::HitArea>();
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(*view, "Content", {0, 0}, {contentWidth, height});
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*content);
  // With the pivot on the top edge, content that gets taller grows downwards and its first row
  // stays put.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
  return {content, ViewBuilder::VerticalScroll(*view, *content, true)};
}

engine::Ref<BusinessIcon> GalleryBlocks::BusinessIconBlock(engine::SceneObject& parent, const std::string& name,
                                                           engine::Vector2 position, float size) {
  engine::Ref<engine::SceneObject> object = ViewBuilder::Child(parent, name, position, {size, size});
  ViewBuilder::Picture(*object, "Frame", {0, 0}, {size, size}, BarBackColor);
  // Each layer is 8 units smaller than the one below, leaving a 4-unit rim: a size of 100 gives
  // 100, 92 and 84.
  ViewBuilder::Picture(*object, "Background", {0, 0}, {size - 8, size - 8}, CardColor);
  ViewBuilder::Picture(*object, "Icon", {0, 0}, {size - 16, size - 16}, engine::Color::white())->preserveAspect = true;
  return object->AddComponent<BusinessIcon>();
}

engine::Ref<ProgressBar> GalleryBlocks::Bar(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                            engine::Vector2 size) {
  engine::Ref<engine::Image> back = ViewBuilder::Picture(parent, name, position, size, BarBackColor);
  engine::Ref<engine::Image> fill = ViewBuilder::Picture(back->sceneObject(), "Fill", {0, 0}, {size.x - 8, size.y - 8}, BarFillColor);
  // The fill is cut by its fill amount rather than resized, so its rectangle stays 4 units inside
  // the back on every side.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  engine::Ref<ProgressBar> bar = back->sceneObject().AddComponent<ProgressBar>();
  bar->progressBar = fill;
  return bar;
}

void GalleryBlocks::OnClick(UIButtonPro* button, std::function<void()> action) {
  if (button != nullptr) {
    // Clearing first lets a dialog run its setup again without one click firing two actions.
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
  }
}

engine::Ref<UIButtonPro> GalleryBlocks::CloseCorner(engine::SceneObject& panel, engine::Vector2 panelSize) {
  // For a 960 x 1400 panel the button's middle is at (420, 640); being 100 wide, it ends 10 units
  // inside the panel's edges.
  return ViewBuilder::TextButton(panel, "CloseBtn", {panelSize.x / 2 - 60, panelSize.y / 2 - 60}, {100, 100}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
