/*
 * Builds the interface root, the plain screens, the loading view and the toast dialog as object
 * trees in code, and registers builders under their template paths. Each builder receives an
 * existing root object, adds children and components to it, and then hands the finished pieces to
 * the component that will drive them. The toast builder serves twice: the loading view calls it
 * directly to embed a toast of its own, and it is public so that it can also be registered as a
 * dialog. Register passes on to the loot, HUD and reward templates, so one call covers those as
 * well.
 */
#include "game/ui/UITemplates.h"

#include <string>

#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/SimulateLoadingBar.h"
#include "game/ui/ToastDialog.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/HudTemplates.h"
#include "game/ui/loot/LootTemplates.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace game {
namespace {

// Placeholder look of the loading screen.
constexpr engine::Color LoadingBackgroundColor{0.28f, 0.55f, 0.86f, 1.0f};
constexpr engine::Color BarBackColor{0.12f, 0.2f, 0.32f, 1.0f};
constexpr engine::Color BarFillColor{1.0f, 0.8f, 0.2f, 1.0f};
// The loading screen's toast draws above everything else on it.
constexpr int LoadingToastOrder = 100;

// Shared by the four screen paths: a full-size rectangle with a ScreenBase and no content.
void BuildScreen(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  root.AddComponent<ScreenBase>();
}

void BuildUIRoot(engine::SceneObject& root) {
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingLayerName = "Screen";
  engine::Ref<engine::SceneObject> screenRoot = engine::SceneObject::Create("ScreenRoot", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*screenRoot)->Stretch();

  // The dimming layer is a sibling of the dialog container, not its parent, so either can be
  // switched without the other.
  engine::Ref<engine::SceneObject> overlay = engine::SceneObject::Create("Overlay", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*overlay)->Stretch();
  engine::Ref<engine::Canvas> overlayCanvas = overlay->AddComponent<engine::Canvas>();
  overlayCanvas->overrideSorting = true;
  overlayCanvas->sortingLayerName = ScreenManager::DialogLayerName;
  // The container's order is 10, so the overlay gets 9 and draws just beneath it on the same
  // sorting layer. Keep this below the container, or the dimming would cover the dialogs.
  overlayCanvas->sortingOrder = UITemplates::DialogContainerOrder - 1;
  engine::Ref<engine::Image> overlayImage = overlay->AddComponent<engine::Image>();
  overlayImage->color = engine::Color::black().WithAlpha(ScreenManager::DefaultOverlayAlpha);
  // Starts hidden, so the screens aren't dimmed while no dialog is open.
  overlay->SetActive(false);

  engine::Ref<engine::SceneObject> container = engine::SceneObject::Create("DialogContainer", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*container)->Stretch();
  engine::Ref<engine::Canvas> containerCanvas = container->AddComponent<engine::Canvas>();
  containerCanvas->overrideSorting = true;
  containerCanvas->sortingLayerName = ScreenManager::DialogLayerName;
  containerCanvas->sortingOrder = UITemplates::DialogContainerOrder;

  engine::Ref<ScreenManager> manager = root.AddComponent<ScreenManager>();
  // These assignments are the link between the tree and its manager. They follow AddComponent, so
  // the references aren't set yet while the component is being added.
  manager->_overlay = overlayImage;
  manager->_dialogContainer = container;
  manager->_screenRoot = screenRoot;
  manager->_rootCanvas = canvas;
}

void BuildLoadingView(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>()->sortingLayerName = "Screen";
  engine::Ref<engine::SceneObject> background = engine::SceneObject::Create("Background", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*background)->Stretch();
  background->AddComponent<engine::Image>()->color = LoadingBackgroundColor;
  ViewBuilder::Label(root, "Title", {0, 420}, {900, 200}, 110, engine::Color::white())->text = "Tycoon";

  engine::Ref<engine::SceneObject> bar = ViewBuilder::Child(root, "LoadingBar", {0, -620}, {760, 64});
  bar->AddComponent<engine::Image>()->color = BarBackColor;
  // The fill is 740 by 48 inside a track of 760 by 64, which leaves a rim of 10 at each side and 8
  // above and below.
  engine::Ref<engine::SceneObject> fillObject = ViewBuilder::Child(*bar, "Fill", {0, 0}, {740, 48});
  engine::Ref<engine::Image> fill = fillObject->AddComponent<engine::Image>();
  fill->color = BarFillColor;
  // A filled image shows a share of its picture, so progress can grow across the bar without
  // resizing the rectangle.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  engine::Ref<SimulateLoadingBar> loading = bar->AddComponent<SimulateLoadingBar>();
  loading->_loadingProgressBar = fill;
  // The label is a child of the bar, so its offset of 80 counts from the bar's centre and it moves
  // along with the bar.
  loading->_loadingProgressLabel = ViewBuilder::Label(*bar, "Progress", {0, 80}, {300, 70}, 44, engine::Color::white());

  engine::Ref<engine::SceneObject> toast = engine::SceneObject::Create("ToastDialog", engine::Ref<engine::SceneObject>(&root));
  UITemplates::BuildToast(*toast);
  // The canvas comes from BuildToast, so this line has to follow that call. The order set here
  // applies to this embedded toast alone.
  toast->GetComponent<engine::Canvas>()->sortingOrder = LoadingToastOrder;
  // Hidden until something needs to show a message.
  toast->SetActive(false);
}

}  // namespace

// Sets up the dialog root first, which gives the object its canvas and its ToastDialog with the
// id, and then assigns each label and button to the field the dialog uses. A new piece that the
// dialog must change later needs the same kind of assignment.
void UITemplates::BuildToast(engine::SceneObject& root) {
  engine::Ref<ToastDialog> toast = ViewBuilder::Dialog<ToastDialog>(root, DialogID_ToastDialog);

  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {880, 560});
  content->AddComponent<engine::Image>()->color = ViewBuilder::PanelColor;
  toast->_titleText = ViewBuilder::Label(*content, "Title", {0, 200}, {760, 90}, 56, ViewBuilder::InkColor);
  toast->_messageText = ViewBuilder::Label(*content, "Message", {0, 30}, {760, 220}, 40, ViewBuilder::InkColor);
  toast->_confirmBtn = ViewBuilder::Button(*content, "ConfirmButton", {0, -190}, {360, 120}, ViewBuilder::ConfirmColor);
  toast->_buttonText = ViewBuilder::Label(toast->_confirmBtn->sceneObject(), "Label", {0, 0}, {340, 110}, 48, engine::Color::white());
  // The panel reaches 440 to the side and 280 up from its centre. A button of 100 centred at 400,
  // 240 ends at 450 and 290, so it overlaps the corner by 10 each way.
  toast->_closeBtn = ViewBuilder::Button(*content, "CloseButton", {400, 240}, {100, 100}, ViewBuilder::CloseColor);
  ViewBuilder::Label(toast->_closeBtn->sceneObject(), "Label", {0, 0}, {90, 90}, 52, engine::Color::white())->text.assign(1, 'X');
}

void UITemplates::Register() {
  engine::Templates::Register(LoadingViewPath, BuildLoadingView);
  engine::Templates::Register(UIRootPath, BuildUIRoot);
  // The same builder stands behind each path, so an object made from any of them starts out
  // identical.
  for (const char* path : {MapScreenPath, CharacterScreenPath, BusinessScreenPath, StoreScreenPath}) {
    engine::Templates::Register(path, BuildScreen);
  }
  LootTemplates::Register();
  HudTemplates::Register();
  RewardTemplates::Register();
}

}  // namespace game
