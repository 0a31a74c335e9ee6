/*
 * Builds the object trees of the map screen and its road pieces in code and registers the builders
 * under the paths they are asked for by. BuildMapScreen makes the scroll view, then the tower,
 * business, stage and customer layers in its content, and lastly hands them to MapScreen. The
 * tower gets only the paths of the road pieces, so those have to match the ones used in Register.
 * Pieces mark places with named anchors, many of them under names shared with MapTower, and
 * coordinates run from the middle of a piece with y upwards.
 */
#include "game/map/MapTemplates.h"

#include <string>

#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/map/CharacterContainer.h"
#include "game/map/CloudMove.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/map/MapCustomersPanel.h"
#include "game/map/MapNotificationsPanel.h"
#include "game/map/MapScreen.h"
#include "game/map/MapScreenBusinessPanel.h"
#include "game/map/MapSiteTemplates.h"
#include "game/map/MapStagePanel.h"
#include "game/map/MapTemplateParts.h"
#include "game/map/MapTower.h"
#include "game/ui/MiniLayoutGroup.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/MultiButton.h"
#include "game/ui/UITemplates.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;
using P = MapTemplateParts;

// The road runs this far from the middle of a business piece; its site stands on the other side.
constexpr float RoadX = 330.0f;
// Centred on RoadX, the band covers x from 255 to 405.
constexpr float RoadBandWidth = 150.0f;
constexpr float SiteX = -170.0f;

// A name of an anchor kind with its suffix.
std::string Named(const char* kind, const char* suffix) {
  std::string name(kind);
  name.append(suffix);
  return name;
}

// Goes through Panel, so a road takes no taps and a drag on it can reach the scroll view behind.
void Road(engine::SceneObject& piece, const char* name, engine::Vector2 position, engine::Vector2 size) {
  P::Panel(piece, name, position, size, P::RoadColor);
}

// The grass is the map's background: a piece draws only its road and decor, so a turned piece
// costs no full-width fill.
void PieceBase(engine::SceneObject& root, float height) {
  engine::RectTransform::Of(root)->sizeDelta = {MapTemplates::RoadWidth, height};
}

// A business piece with its road on the right and its site on the left; the left piece is the
// same piece turned about its vertical axis.
void BuildBusinessRoad(engine::SceneObject& root) {
  const float h = MapTemplates::BusinessRoadHeight;
  PieceBase(root, h);
  P::Picture(root, "Tree", "tree", {RoadX + 160, -h / 4}, {110, 110});
  P::Picture(root, "Flowers", "flowers", {RoadX + 150, h / 8}, {60, 60});
  Road(root, "Road", {RoadX, 0}, {RoadBandWidth, h});
  // The crossing is 2 * 330 + 150 = 810 wide, from -405 to 405, so its ends are flush with the
  // outer edges of the road here and of a turned road at x -330. Its centre lies half a band below
  // the top, which puts its upper edge on the edge of the piece.
  Road(root, "Crossing", {0, h / 2 - RoadBandWidth / 2}, {2 * RoadX + RoadBandWidth, RoadBandWidth});
  P::Anchor(root, MapTower::BusinessPosName, {SiteX, -20});
  P::Anchor(root, "freebonusPos", {RoadX, -h / 4});
  // The _0 corners lie on the lower edge at x 370 and 290, to either side of the road's middle;
  // the _1 corners lie on the crossing's middle line at x 370 and -330. Turning the piece swaps
  // the signs of x, so its lower corners stand at -370 and -290, around the x where an unturned
  // crossing has its left corner.
  P::Anchor(root, Named(MapTower::RightCornerName, "_0"), {RoadX + 40, -h / 2});
  P::Anchor(root, Named(MapTower::RightCornerName, "_1"), {RoadX + 40, h / 2 - RoadBandWidth / 2});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_0"), {RoadX - 40, -h / 2});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_1"), {-RoadX, h / 2 - RoadBandWidth / 2});
}

void BuildFirstRoad(engine::SceneObject& root) {
  const float h = MapTemplates::FirstRoadHeight;
  PieceBase(root, h);
  P::Picture(root, "Pine", "pine", {-RoadX + 200, 0}, {120, 120});
  P::Picture(root, "House", "house", {-RoadX - 150, 10}, {120, 120});
  Road(root, "Road", {-RoadX, 0}, {RoadBandWidth, h});
  P::Anchor(root, "freebonusPos", {-RoadX, 0});
}

void BuildRoadTop(engine::SceneObject& root) {
  const float h = MapTemplates::RoadTopHeight;
  PieceBase(root, h);
  // The trees stand at x -120, 50, 220 and 390, in turn tree and pine. The leftmost reaches to
  // -185, clear of the road, whose right edge is at -255.
  for (int i = 0; i < 4; ++i) {
    P::Picture(root, "Tree_" + std::to_string(i), i % 2 == 0 ? "tree" : "pine", {-120.0f + 170.0f * i, 40}, {130, 130});
  }
  // Half the height and centred at -h / 4, the road fills the lower half and ends at y 0, where
  // both top corners stand.
  Road(root, "Road", {-RoadX, -h / 4}, {RoadBandWidth, h / 2});
  P::Anchor(root, Named(MapTower::RightCornerName, "_Top"), {-RoadX + 40, 0});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_Top"), {-RoadX - 40, 0});
}

void BuildRoadBottom(engine::SceneObject& root) {
  const float h = MapTemplates::RoadBottomHeight;
  PieceBase(root, h);
  // The road fills the upper half only, from y 0 to the top edge.
  Road(root, "Road", {RoadX, h / 4}, {RoadBandWidth, h / 2});
  P::Panel(root, "stage", {0, -h / 6}, {760, 300}, P::StageColor);
  ObjectRef doors = ViewBuilder::Child(root, "Doors", {0, 0}, {0, 0});
  P::Anchor(*doors, "LeftDoor", {-420, -h / 3});
  P::Anchor(root, "freebonusPos", {0, h / 3});
  // Both _0 corners share the point of LeftDoor, so the two sides start as one there and part at
  // the stage: x is 370 and 290 at _1 and _2, the same as at the _0 corners of an unturned
  // business piece.
  P::Anchor(root, Named(MapTower::RightCornerName, "_0"), {-420, -h / 3});
  P::Anchor(root, Named(MapTower::RightCornerName, "_1"), {RoadX + 40, -h / 6});
  P::Anchor(root, Named(MapTower::RightCornerName, "_2"), {RoadX + 40, h / 2});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_0"), {-420, -h / 3});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_1"), {RoadX - 40, -h / 6});
  P::Anchor(root, Named(MapTower::LeftCornerName, "_2"), {RoadX - 40, h / 2});
}

void Cloud(engine::SceneObject& parent, const char* name, float y, float startX, float seconds) {
  engine::Ref<engine::Image> cloud = P::Picture(parent, name, "cloud", {startX, y}, {220, 150});
  engine::Ref<CloudMove> move = cloud->sceneObject().AddComponent<CloudMove>();
  move->_startPos = startX;
  move->_duration = seconds;
}

void BuildOutOfMap(engine::SceneObject& root, bool top) {
  engine::RectTransform::Of(root)->sizeDelta = {MapTemplates::RoadWidth, MapTemplates::OutOfMapHeight};
  // The bottom piece gets a size and no image, so the grass background of the screen shows through
  // it.
  if (top) {
    root.AddComponent<engine::Image>()->color = P::SkyColor;
    root.GetComponent<engine::Image>()->raycastTarget = false;
    Cloud(root, "Cloud_0", 90, -250, 70);
    Cloud(root, "Cloud_1", -80, 300, 55);
  }
}

// The boss stage over the bottom road: slots 0 to 2 for the special characters, the fight
// characters from slot 3, each with its shadow.
constexpr int StageSlots = 6;
// With six slots the x values run -330, -210, -90, 30, 150, 270, so the last slot ends at 320,
// inside the stage's half width of 380. Slots 3 to 5 leave room for three fight characters.
constexpr float StageSlotGap = 120.0f;

engine::Ref<MapStagePanel> BuildStage(engine::SceneObject& content) {
  ObjectRef panelObject = ViewBuilder::Child(content, "MapStagePanel", {0, 0}, {MapTemplates::RoadWidth, 0});
  engine::Ref<MapStagePanel> panel = panelObject->AddComponent<MapStagePanel>();
  // The same offset as the stage panel in BuildRoadBottom: StepUp moves Stage onto the bottom
  // road, and only with equal offsets do the characters stand on the painted stage.
  const float y = -MapTemplates::RoadBottomHeight / 6;
  ObjectRef stage = ViewBuilder::Child(*panelObject, "Stage", {0, 0}, {760, 300});
  P::Picture(*stage, "Boss", "boss", {280, y + 40}, {130, 130});
  for (int slot = 0; slot < StageSlots; ++slot) {
    const float x = -330.0f + StageSlotGap * slot;
    // The name has to agree with MapStagePanel::ShadowName, by which StepUp looks for the shadows,
    // and each slot gets one, in slot order, because the two lists are matched by index.
    P::Panel(*stage, "Shadow_" + std::to_string(slot), {x, y - 70}, {90, 22}, P::ShadowColor);
    ObjectRef slotObject = ViewBuilder::Child(*stage, "Slot_" + std::to_string(slot), {x, y}, {100, 140});
    engine::Ref<engine::Image> image = slotObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    engine::Ref<CharacterContainer> container = slotObject->AddComponent<CharacterContainer>();
    container->_characterImage = image;
    container->_scaleSize = 1.6f;
  }
  panel->_cardTradeColaIndicator = P::ObjectOf(P::Picture(*stage, "TradeIndicator", "trade", {280, y + 150}, {90, 90}));
  panel->_fightIndicator = MapSiteTemplates::BuildIndicator(*stage, {0, y + 200});
  // Hidden until ShowFightUpgrade switches it on.
  panel->_fightIndicator->sceneObject().SetActive(false);
  panel->_stage = stage;
  return panel;
}

void BuildMapScreen(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "MapScreen";
  // Added before its parts because the business and notification panels take a reference to it;
  // its own fields are filled at the end, when the parts exist.
  engine::Ref<MapScreen> screen = root.AddComponent<MapScreen>();

  ObjectRef background = ViewBuilder::Child(root, "Background", {0, 0}, {0, 0});
  engine::RectTransform::Of(*background)->Stretch();
  background->AddComponent<engine::Image>()->color = P::GrassColor;

  ObjectRef viewObject = ViewBuilder::Child(root, "MapScrollView", {0, 0}, {0, 0});
  engine::RectTransform::Of(*viewObject)->Stretch();
  // A clear image draws nothing but gives the view an area that can catch drags between the
  // pieces.
  viewObject->AddComponent<engine::Image>()->color = engine::Color::clear();
  ObjectRef content = ViewBuilder::Child(*viewObject, "Content", {0, 0}, {MapTemplates::RoadWidth, 1920});
  engine::Ref<engine::RectTransform> contentRect = engine::RectTransform::Of(*content);
  engine::Ref<ScrollViewAutoScroll> autoScroll = ViewBuilder::VerticalScroll(*viewObject, *content, true);

  // The layers are added from back to front, since later siblings draw over earlier ones: road
  // pieces, businesses, stage, then customers.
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
  panel->_leftBusinessItemPrefab._path = MapSiteTemplates::LeftBusinessItemPath;
  panel->_rightBusinessItemPrefab._path = MapSiteTemplates::RightBusinessItemPath;
  panel->_mapScreen = screen;
  panel->_mapBusinessContainer = ViewBuilder::Child(*panelObject, "Container", {0, 0}, {0, 0});

  engine::Ref<MapStagePanel> stage = BuildStage(*content);
  ObjectRef customersObject = ViewBuilder::Child(*content, "MapCustomersPanel", {0, 0}, {MapTemplates::RoadWidth, 0});
  engine::Ref<MapCustomersPanel> customers = customersObject->AddComponent<MapCustomersPanel>();

  // A child of the root and not of the content, so the arrows stay in place while the map scrolls.
  ObjectRef arrows = ViewBuilder::Child(root, "MapNotificationsPanel", {0, 0}, {0, 0});
  engine::RectTransform::Of(*arrows)->Stretch();
  engine::Ref<engine::Canvas> arrowsCanvas = arrows->AddComponent<engine::Canvas>();
  arrowsCanvas->overrideSorting = true;
  arrowsCanvas->sortingLayerName = "MapScreenUI";
  engine::Ref<MapNotificationsPanel> notifications = arrows->AddComponent<MapNotificationsPanel>();
  notifications->_mapScreen = screen;
  notifications->_upArrow = ViewBuilder::Button(*arrows, "UpArrow", {0, 412}, {150, 110}, P::ArrowColor);
  ViewBuilder::Label(notifications->_upArrow->sceneObject(), "Label", {0, 0}, {140, 100}, 70, engine::Color::white())->text.assign(1, '^');
  notifications->_downArrow = ViewBuilder::Button(*arrows, "DownArrow", {0, -700}, {150, 110}, P::ArrowColor);
  ViewBuilder::Label(notifications->_downArrow->sceneObject(), "Label", {0, 0}, {140, 100}, 70, engine::Color::white())->text.assign(1, 'v');

  // The buy-mode switch, right above the bottom menu.
  ObjectRef multiBuyObject = P::ObjectOf(ViewBuilder::Button(root, "MultiButton", MapTemplates::MultiButtonAt, {200, 110}, P::BuyColor));
  engine::Ref<MultiButton> multiBuy = multiBuyObject->AddComponent<MultiButton>();
  multiBuy->_multiButton = multiBuyObject->GetComponent<UIButtonPro>();
  multiBuy->_multiText = ViewBuilder::Label(*multiBuyObject, "Mode", {0, 0}, {190, 100}, 48, engine::Color::white());
  screen->_multiButButton = multiBuy;

  screen->_mapTower = tower;
  screen->_mapContent = contentRect;
  screen->_mapScreenBusinessPanel = panel;
  screen->_mapNotificationsPanel = notifications;
  screen->_mapScrollViewAutoScroll = autoScroll;
  screen->_mapStagePanel = stage;
  screen->_mapCustomersPanel = customers;
}

}  // namespace

void MapTemplates::Register() {
  engine::Templates::Register(UITemplates::MapScreenPath, BuildMapScreen);
  engine::Templates::Register(OutMapTopPath, [](engine::SceneObject& root) { BuildOutOfMap(root, true); });
  engine::Templates::Register(OutMapBottomPath, [](engine::SceneObject& root) { BuildOutOfMap(root, false); });
  engine::Templates::Register(RoadTopPath, BuildRoadTop);
  engine::Templates::Register(FirstRoadPath, BuildFirstRoad);
  // Both paths get the same builder, which lays the road on the right; nothing here turns the left
  // piece, so that falls to whoever places it.
  engine::Templates::Register(LeftRoadPath, BuildBusinessRoad);
  engine::Templates::Register(RightRoadPath, BuildBusinessRoad);
  engine::Templates::Register(RoadBottomPath, BuildRoadBottom);
  MapSiteTemplates::Register();
}

}  // namespace game
