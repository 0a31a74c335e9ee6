#include "game/map/MapTemplates.h"

#include <string>

#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/map/BusinessBuyButton.h"
#include "game/map/BusinessItem.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/map/MapNotificationsPanel.h"
#include "game/map/MapScreen.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapTower.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/UITemplates.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

// Placeholder look of the map.
constexpr engine::Color SkyColor{0.55f, 0.8f, 0.95f, 1.0f};
constexpr engine::Color GrassColor{0.52f, 0.78f, 0.38f, 1.0f};
constexpr engine::Color RoadColor{0.42f, 0.42f, 0.46f, 1.0f};
constexpr engine::Color StageColor{0.78f, 0.62f, 0.42f, 1.0f};
constexpr engine::Color CoverColor{0.2f, 0.2f, 0.22f, 0.55f};
constexpr engine::Color BuildColor{0.98f, 0.66f, 0.16f, 1.0f};
constexpr engine::Color BuyColor{0.3f, 0.7f, 0.28f, 1.0f};
constexpr engine::Color CollectColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color TradeColor{0.35f, 0.55f, 0.95f, 1.0f};
constexpr engine::Color BarBackColor{0.15f, 0.2f, 0.3f, 1.0f};
constexpr engine::Color BarFillColor{0.45f, 0.85f, 1.0f, 1.0f};
constexpr engine::Color ArrowColor{1.0f, 0.5f, 0.2f, 1.0f};
constexpr engine::Color WallColorLeft{0.96f, 0.87f, 0.7f, 1.0f};
constexpr engine::Color WallColorRight{0.85f, 0.9f, 0.96f, 1.0f};
constexpr engine::Color RoofColor{0.75f, 0.25f, 0.2f, 1.0f};
constexpr engine::Color DoorColor{0.45f, 0.3f, 0.2f, 1.0f};
constexpr engine::Color InkColor{0.15f, 0.15f, 0.15f, 1.0f};
// The road runs this far from the middle of a business piece; its site stands on the other side.
constexpr float RoadX = 330.0f;
constexpr float RoadBandWidth = 170.0f;
constexpr float SiteX = -170.0f;
constexpr engine::Vector2 SiteSize{560.0f, 420.0f};

engine::Ref<engine::Image> Panel(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, const engine::Color& color) {
  engine::Ref<engine::Image> image = ViewBuilder::Child(parent, name, position, size)->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// A name of an anchor kind with its suffix.
std::string Named(const char* kind, const char* suffix) {
  std::string name(kind);
  name.append(suffix);
  return name;
}

void Anchor(engine::SceneObject& parent, const std::string& name, engine::Vector2 position) {
  ViewBuilder::Child(parent, name, position, {0, 0});
}

void PieceBase(engine::SceneObject& root, float height) {
  engine::RectTransform::Of(root)->sizeDelta = {MapTemplates::RoadWidth, height};
  root.AddComponent<engine::Image>()->color = GrassColor;
  root.GetComponent<engine::Image>()->raycastTarget = false;
}

// A business piece with its road on the right and its site on the left; the left piece is the
// same piece turned about its vertical axis.
void BuildBusinessRoad(engine::SceneObject& root) {
  const float h = MapTemplates::BusinessRoadHeight;
  PieceBase(root, h);
  Panel(root, "Road", {RoadX, 0}, {RoadBandWidth, h}, RoadColor);
  Panel(root, "Crossing", {0, h / 2 - RoadBandWidth / 2}, {2 * RoadX + RoadBandWidth, RoadBandWidth}, RoadColor);
  Anchor(root, MapTower::BusinessPosName, {SiteX, -20});
  Anchor(root, "freebonusPos", {RoadX, -h / 4});
  Anchor(root, Named(MapTower::RightCornerName, "_0"), {RoadX + 40, -h / 2});
  Anchor(root, Named(MapTower::RightCornerName, "_1"), {RoadX + 40, h / 2 - RoadBandWidth / 2});
  Anchor(root, Named(MapTower::LeftCornerName, "_0"), {RoadX - 40, -h / 2});
  Anchor(root, Named(MapTower::LeftCornerName, "_1"), {-RoadX, h / 2 - RoadBandWidth / 2});
}

void BuildFirstRoad(engine::SceneObject& root) {
  const float h = MapTemplates::FirstRoadHeight;
  PieceBase(root, h);
  Panel(root, "Road", {-RoadX, 0}, {RoadBandWidth, h}, RoadColor);
  Anchor(root, "freebonusPos", {-RoadX, 0});
}

void BuildRoadTop(engine::SceneObject& root) {
  const float h = MapTemplates::RoadTopHeight;
  PieceBase(root, h);
  Panel(root, "Road", {-RoadX, -h / 4}, {RoadBandWidth, h / 2}, RoadColor);
  Anchor(root, Named(MapTower::RightCornerName, "_Top"), {-RoadX + 40, 0});
  Anchor(root, Named(MapTower::LeftCornerName, "_Top"), {-RoadX - 40, 0});
}

void BuildRoadBottom(engine::SceneObject& root) {
  const float h = MapTemplates::RoadBottomHeight;
  PieceBase(root, h);
  Panel(root, "Road", {RoadX, h / 4}, {RoadBandWidth, h / 2}, RoadColor);
  Panel(root, "stage", {0, -h / 6}, {760, 300}, StageColor);
  ObjectRef doors = ViewBuilder::Child(root, "Doors", {0, 0}, {0, 0});
  Anchor(*doors, "LeftDoor", {-420, -h / 3});
  Anchor(root, "freebonusPos", {0, h / 3});
  Anchor(root, Named(MapTower::RightCornerName, "_0"), {-420, -h / 3});
  Anchor(root, Named(MapTower::RightCornerName, "_1"), {RoadX + 40, -h / 6});
  Anchor(root, Named(MapTower::RightCornerName, "_2"), {RoadX + 40, h / 2});
  Anchor(root, Named(MapTower::LeftCornerName, "_0"), {-420, -h / 3});
  Anchor(root, Named(MapTower::LeftCornerName, "_1"), {RoadX - 40, -h / 6});
  Anchor(root, Named(MapTower::LeftCornerName, "_2"), {RoadX - 40, h / 2});
}

void BuildOutOfMap(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {MapTemplates::RoadWidth, MapTemplates::OutOfMapHeight};
  root.AddComponent<engine::Image>()->color = SkyColor;
  root.GetComponent<engine::Image>()->raycastTarget = false;
}

template <class T>
ObjectRef ObjectOf(const engine::Ref<T>& component) {
  return ObjectRef(&component->sceneObject());
}

// Above the site: the income of a cycle beside the cycle's progress.
engine::Ref<MapBusinessIndicator> BuildIndicator(engine::SceneObject& site) {
  ObjectRef root = ViewBuilder::Child(site, "MapBusinessIndicator", {0, 250}, {420, 90});
  engine::Ref<MapBusinessIndicator> indicator = root->AddComponent<MapBusinessIndicator>();
  ObjectRef income = ViewBuilder::Child(*root, "Income", {0, 0}, {420, 90});
  indicator->_incomeTrans = income;
  Panel(*income, "Back", {0, 0}, {420, 80}, BarBackColor);
  engine::Ref<engine::Image> fill = Panel(*income, "Progress", {40, 0}, {320, 64}, BuyColor);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  indicator->_productionProgressImage = fill;
  indicator->_producationHighLightImage = ObjectOf(Panel(*income, "HighLight", {40, 0}, {320, 64}, CollectColor.WithAlpha(0.5f)));
  indicator->_incomeElementText = ViewBuilder::Label(*income, "IncomeText", {40, 0}, {320, 70}, 40, engine::Color::white());
  indicator->_normalSpeedProducationState = ObjectOf(Panel(*income, "NormalSpeed", {-170, 0}, {70, 70}, CollectColor));
  ObjectRef spinner = ObjectOf(Panel(*income, "HighSpeed", {-170, 0}, {70, 70}, TradeColor));
  Panel(*spinner, "Blade", {0, 0}, {70, 16}, engine::Color::white());
  indicator->_highSpeedProducationState = spinner;
  engine::Ref<engine::Text> bonus = ViewBuilder::Label(*root, "BonusText", {0, 80}, {300, 80}, 64, BuildColor);
  bonus->sceneObject().SetActive(false);
  indicator->_permanentBonusText = bonus;
  indicator->_lootContainer = root;
  return indicator;
}

void BuildBusinessItem(engine::SceneObject& root, bool right) {
  engine::RectTransform::Of(root)->sizeDelta = SiteSize;
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = ScreenManager::MapBuildLayerName;
  engine::Ref<BusinessItem> item = root.AddComponent<BusinessItem>();
  item->_businessCanvas = canvas;
  item->_orderCanvas = canvas;

  item->_businessSkeletonContainerTrans = ViewBuilder::Child(root, "Skeleton", {0, 30}, {360, 300});
  engine::Ref<engine::Image> building =
      Panel(*item->_businessSkeletonContainerTrans, "Building", {0, 0}, {360, 260}, right ? WallColorRight : WallColorLeft);
  Panel(building->sceneObject(), "Roof", {0, 150}, {400, 60}, RoofColor);
  Panel(building->sceneObject(), "Door", {0, -80}, {90, 100}, DoorColor);
  item->_businessIconInBuild = Panel(building->sceneObject(), "Icon", {0, 30}, {150, 150}, engine::Color::white());
  item->_businessIconInBuild->preserveAspect = true;
  item->_nameText = ViewBuilder::Label(root, "Name", {0, 170}, {520, 60}, 40, InkColor);

  item->_lockedViews = ViewBuilder::Child(root, "LockedViews", {0, 0}, SiteSize);
  item->_notBuildMask = ObjectOf(Panel(root, "NotBuildMask", {0, 30}, {380, 280}, CoverColor));
  item->_cannotBuildMask = ObjectOf(Panel(root, "CannotBuildMask", {0, 30}, {380, 280}, CoverColor));
  item->_buildButton = ViewBuilder::Button(root, "BuildButton", {0, -150}, {320, 100}, BuildColor);
  item->_buildCostText = ViewBuilder::Label(item->_buildButton->sceneObject(), "Cost", {0, 0}, {300, 90}, 40, InkColor);

  engine::Ref<UIButtonPro> buy = ViewBuilder::Button(root, "BuyButton", {150, -150}, {240, 100}, BuyColor);
  engine::Ref<BusinessBuyButton> buyButton = buy->sceneObject().AddComponent<BusinessBuyButton>();
  buyButton->_buyButton = buy;
  buyButton->_buyCostText = ViewBuilder::Label(buy->sceneObject(), "Cost", {0, -18}, {230, 56}, 30, engine::Color::white());
  buyButton->_addCustomerNumText = ViewBuilder::Label(buy->sceneObject(), "Quantity", {0, 26}, {230, 44}, 30, engine::Color::white());
  buyButton->_buyMaskTrans = ObjectOf(Panel(buy->sceneObject(), "BuyMask", {0, 0}, {240, 100}, CoverColor));
  item->_buyButton = buyButton;

  ObjectRef bar = ObjectOf(Panel(root, "LevelBar", {-120, -150}, {260, 40}, BarBackColor));
  engine::Ref<engine::Image> fill = Panel(*bar, "Fill", {0, 0}, {252, 32}, BarFillColor);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  item->_levelProgressBarRoot = bar;
  item->_levelProgressBar = fill;
  item->_levelNumText = ViewBuilder::Label(*bar, "Count", {0, 44}, {200, 44}, 32, InkColor);

  item->_collectionButton = ViewBuilder::Button(root, "CollectButton", {0, 40}, {180, 180}, CollectColor);
  ViewBuilder::Label(item->_collectionButton->sceneObject(), "Label", {0, 0}, {170, 170}, 90, InkColor)->text.assign(1, '$');

  item->_mapBusinessIndicator = BuildIndicator(root);

  item->_characterTradeButton = ViewBuilder::Button(root, "AutomationButton", {220, 60}, {110, 110}, TradeColor);
  engine::Ref<engine::Text> canTrade =
      ViewBuilder::Label(item->_characterTradeButton->sceneObject(), "CanTrade", {0, 0}, {100, 100}, 30, engine::Color::white());
  canTrade->text = "AUTO";
  item->_canTradeTrans = ObjectOf(canTrade);
  item->_cannotTradeTrans = ObjectOf(Panel(item->_characterTradeButton->sceneObject(), "CannotTrade", {0, 0}, {110, 110}, CoverColor));
}

void BuildMapScreen(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "MapScreen";
  engine::Ref<MapScreen> screen = root.AddComponent<MapScreen>();

  ObjectRef background = ViewBuilder::Child(root, "Background", {0, 0}, {0, 0});
  engine::RectTransform::Of(*background)->Stretch();
  background->AddComponent<engine::Image>()->color = SkyColor;

  ObjectRef viewObject = ViewBuilder::Child(root, "MapScrollView", {0, 0}, {0, 0});
  engine::RectTransform::Of(*viewObject)->Stretch();
  viewObject->AddComponent<engine::Image>()->color = engine::Color::clear();
  engine::Ref<engine::ScrollView> scroll = viewObject->AddComponent<engine::ScrollView>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollView::MovementType::Clamped;
  ObjectRef content = ViewBuilder::Child(*viewObject, "Content", {0, 0}, {MapTemplates::RoadWidth, 1920});
  engine::Ref<engine::RectTransform> contentRect = engine::RectTransform::Of(*content);
  scroll->content = contentRect;
  engine::Ref<ScrollViewAutoScroll> autoScroll = viewObject->AddComponent<ScrollViewAutoScroll>();
  autoScroll->_scrollRect = scroll;

  ObjectRef towerObject = ViewBuilder::Child(*content, "MapTower", {0, 0}, {MapTemplates::RoadWidth, 0});
  engine::Ref<engine::RectTransform> towerRect = engine::RectTransform::Of(*towerObject);
  towerRect->anchorMin = towerRect->anchorMax = {0.5f, 0.5f};
  engine::Ref<MapTower> tower = towerObject->AddComponent<MapTower>();
  tower->_outMapTopRoadPrefab._path = MapTemplates::OutMapTopPath;
  tower->_mapRoadTopResourcesReferencePrefab._path = MapTemplates::RoadTopPath;
  tower->_firstMapRoadPrefab._path = MapTemplates::FirstRoadPath;
  tower->_leftMapRoadResourcesReferencePrefab._path = MapTemplates::LeftRoadPath;
  tower->_rightMapRoadResourcesReferencePrefab._path = MapTemplates::RightRoadPath;
  tower->_mapRoadBottomResourcesReferencePrefab._path = MapTemplates::RoadBottomPath;
  tower->_outMapBottomRoadPrefab._path = MapTemplates::OutMapBottomPath;
  tower->_mapVerticalLayoutGroup = towerObject->AddComponent<MiniVerticalLayoutGroup>();

  ObjectRef panelObject = ViewBuilder::Child(*content, "MapBusinessPanel", {0, 0}, {MapTemplates::RoadWidth, 0});
  engine::Ref<MapScreenBusinessPanel> panel = panelObject->AddComponent<MapScreenBusinessPanel>();
  panel->_leftBusinessItemPrefab._path = MapTemplates::LeftBusinessItemPath;
  panel->_rightBusinessItemPrefab._path = MapTemplates::RightBusinessItemPath;
  panel->_mapScreen = screen;
  panel->_mapBusinessContainer = ViewBuilder::Child(*panelObject, "Container", {0, 0}, {0, 0});

  ObjectRef arrows = ViewBuilder::Child(root, "MapNotificationsPanel", {0, 0}, {0, 0});
  engine::RectTransform::Of(*arrows)->Stretch();
  engine::Ref<engine::Canvas> arrowsCanvas = arrows->AddComponent<engine::Canvas>();
  arrowsCanvas->overrideSorting = true;
  arrowsCanvas->sortingLayerName = "MapScreenUI";
  engine::Ref<MapNotificationsPanel> notifications = arrows->AddComponent<MapNotificationsPanel>();
  notifications->_mapScreen = screen;
  notifications->_upArrow = ViewBuilder::Button(*arrows, "UpArrow", {0, 412}, {150, 110}, ArrowColor);
  ViewBuilder::Label(notifications->_upArrow->sceneObject(), "Label", {0, 0}, {140, 100}, 70, engine::Color::white())->text.assign(1, '^');
  notifications->_downArrow = ViewBuilder::Button(*arrows, "DownArrow", {0, -700}, {150, 110}, ArrowColor);
  ViewBuilder::Label(notifications->_downArrow->sceneObject(), "Label", {0, 0}, {140, 100}, 70, engine::Color::white())->text.assign(1, 'v');

  screen->_mapTower = tower;
  screen->_mapContent = contentRect;
  screen->_mapScreenBusinessPanel = panel;
  screen->_mapNotificationsPanel = notifications;
  screen->_mapScrollViewAutoScroll = autoScroll;
}

}  // namespace

void MapTemplates::Register() {
  engine::Templates::Register(UITemplates::MapScreenPath, BuildMapScreen);
  engine::Templates::Register(OutMapTopPath, BuildOutOfMap);
  engine::Templates::Register(OutMapBottomPath, BuildOutOfMap);
  engine::Templates::Register(RoadTopPath, BuildRoadTop);
  engine::Templates::Register(FirstRoadPath, BuildFirstRoad);
  engine::Templates::Register(LeftRoadPath, BuildBusinessRoad);
  engine::Templates::Register(RightRoadPath, BuildBusinessRoad);
  engine::Templates::Register(RoadBottomPath, BuildRoadBottom);
  engine::Templates::Register(LeftBusinessItemPath, [](engine::SceneObject& root) { BuildBusinessItem(root, false); });
  engine::Templates::Register(RightBusinessItemPath, [](engine::SceneObject& root) { BuildBusinessItem(root, true); });
}

}  // namespace game
