/*
 * Builds the map's sites, shop pictures, wall pieces, star effect and customers in code and
 * registers each builder under a template path. Register runs first; cloning a path later gives
 * the object that its builder assembled. The builders create the child objects and hand references
 * to them to the component on the root, which drives them from then on. Constants shared through
 * MapSiteTemplates and MapTemplateParts keep positions, paths and colours consistent between the
 * pieces.
 */
#include "game/map/MapSiteTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/FigureAnimation.h"
#include "engine/anim/FigureData.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/BusinessConfigPathConfig.h"
#include "game/core/config/CustomerConfig.h"
#include "game/map/BusinessBuyButton.h"
#include "game/map/BusinessItem.h"
#include "game/map/MapBusinessCharacters.h"
#include "game/map/MapBusinessIndicator.h"
#include "game/map/MapBusinessWallFloorItem.h"
#include "game/map/MapCustomer.h"
#include "game/map/MapTemplateParts.h"
#include "game/map/ProductItemIcon.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;
using P = MapTemplateParts;

// The size of a site's root and of its locked view, so the two cover the same area.
constexpr engine::Vector2 SiteSize{560.0f, 420.0f};
constexpr engine::Color WallColor{0.98f, 0.93f, 0.82f, 1.0f};
constexpr engine::Color WindowColor{0.72f, 0.88f, 0.98f, 1.0f};
constexpr engine::Color AwningColor{0.92f, 0.35f, 0.3f, 1.0f};
// Where the decorations of levels 1 to 8 stand around the building.
constexpr engine::Vector2 DecorationPlaces[MapSiteTemplates::DecorationLevels] = {
    {-150, -95}, {150, -95}, {-125, 120}, {125, 120}, {0, 150}, {-160, 10}, {160, 10}, {0, -115}};
// Scales a decoration's container, so a picture 100 units wide covers 50. The container's own
// position is not affected.
constexpr float DecorationScale = 0.5f;
constexpr float SignScale = 1.1f;
constexpr float ManagerPlaceScale = 2.2f;

// [Picture]

std::shared_ptr<ProductItemLevelUpAssetData> PictureData(int businessId) {
  // Entry 0 is the business's sign and the others are the decorations. For business 3 the sprites
  // are business_3, level_1, level_2 and so on. Container id, level and data id are the same
  // number, which is also the number in the AssetContainer_ names made by BuildPicture.
  auto data = std::make_shared<ProductItemLevelUpAssetData>();
  const auto add = [&data](int level, const std::string& sprite) {
    LevelUpAssetData entry;
    entry.AssetContainerId = level;
    entry.AssetLevel = level;
    // Every entry is a plain image, described by the sheet path and sprite name set below.
    entry.Type = LevelUpAssetData::AssetType::Image;
    entry.LevelUpAssetSprite._path = P::SpritesPath;
    entry.LevelUpAssetSprite._spriteName = sprite;
    entry.AssetDataId = level;
    data->LevelAssetDatas.push_back(std::move(entry));
  };
  add(0, "business_" + std::to_string(businessId));
  // Starts at 1 because 0 is taken by the sign, and includes the last level.
  for (int level = 1; level <= MapSiteTemplates::DecorationLevels; ++level) {
    add(level, "level_" + std::to_string(level));
  }
  return data;
}

// Builds one manager's place and returns its parts through the three reference parameters, which
// are the fields of the characters component. The scale is set on the place, so its children grow
// with it: the 120 by 160 picture covers 264 by 352 units of the parent.
void ManagerPlace(engine::SceneObject& parent, const char* name, engine::Vector2 position, engine::Ref<engine::Image>& image,
                  ObjectRef& empty, ObjectRef& shadow) {
  ObjectRef place = ViewBuilder::Child(parent, name, position, {120, 160});
  // The pictures are small placeholders: the place draws them larger.
  engine::Transform::Of(*place)->SetLocalScale({ManagerPlaceScale, ManagerPlaceScale, 1});
  shadow = P::ObjectOf(P::Panel(*place, "Shadow", {0, -18}, {40, 10}, P::ShadowColor));
  empty = P::ObjectOf(P::Picture(*place, "Empty", "lock", {0, 0}, {30, 30}));
  image = P::Panel(*place, "Character", {0, 0}, {120, 160}, engine::Color::white());
  // Keeps a portrait's proportions when its sprite does not match the 120 by 160 frame.
  image->preserveAspect = true;
}

// A shop front with the business's sign in container 0 and a place for each decoration; the
// managers stand at its feet.
void BuildPicture(engine::SceneObject& root, int businessId) {
  // The same size as the Skeleton container in BuildBusinessItem, so the picture fits the space
  // kept for it there.
  engine::RectTransform::Of(root)->sizeDelta = {360, 300};
  engine::Ref<ProductItemIcon> icon = root.AddComponent<ProductItemIcon>();
  engine::Ref<engine::Image> body = P::Panel(root, "Body", {0, -20}, {280, 200}, WallColor);
  // Roof, awning and window are children of the body and are placed from its centre: the roof at
  // 115 in a body at -20 stands at 95 in the picture.
  P::Panel(body->sceneObject(), "Roof", {0, 115}, {320, 40}, P::RoofColor);
  P::Panel(body->sceneObject(), "Awning", {0, 78}, {290, 34}, AwningColor);
  P::Panel(body->sceneObject(), "Window", {0, -10}, {200, 130}, WindowColor);

  icon->LevelUpAssetContainersRoot = ViewBuilder::Child(root, "Assets", {0, 0}, {360, 300});
  // The container has no size of its own; it marks the point and the scale for the sign.
  ObjectRef sign = ViewBuilder::Child(*icon->LevelUpAssetContainersRoot, "AssetContainer_0", {0, -25}, {0, 0});
  engine::Transform::Of(*sign)->SetLocalScale({SignScale, SignScale, 1});
  // Level n takes place n - 1: level 1 stands at (-150, -95) and level 8 at (0, -115). A change in
  // the number of levels needs a matching change in the table of places.
  for (int level = 1; level <= MapSiteTemplates::DecorationLevels; ++level) {
    ObjectRef place = ViewBuilder::Child(*icon->LevelUpAssetContainersRoot, "AssetContainer_" + std::to_string(level),
                                         DecorationPlaces[level - 1], {0, 0});
    engine::Transform::Of(*place)->SetLocalScale({DecorationScale, DecorationScale, 1});
  }
  icon->_leftLevelUpAssetData = PictureData(businessId);

  // As wide as the site and wider than the picture, since the managers stand 215 units to either
  // side of the middle.
  ObjectRef managersObject = ViewBuilder::Child(root, "Managers", {0, -60}, {560, 200});
  engine::Ref<MapBusinessCharacters> managers = managersObject->AddComponent<MapBusinessCharacters>();
  ManagerPlace(*managersObject, "Manager1", {-215, 40}, managers->_character1Image, managers->_character1Empty,
               managers->_character1Shadow);
  ManagerPlace(*managersObject, "Manager2", {215, 40}, managers->_character2Image, managers->_character2Empty,
               managers->_character2Shadow);
  // The icon keeps the link to the managers, so the picture is the way to reach them.
  icon->_mapBusinessCharacters = managers;
}

// [Wall and floor]

// The site's lot beside the road: two back walls meeting behind the building over a tiled floor.
// The piece stands at the middle of the map; a Right site's is turned to the other side.
void BuildWallFloor(engine::SceneObject& root) {
  // The height is shared through MapSiteTemplates; the other measures are local and count from the
  // root's origin. The lot reaches from -540 to 250, with the walls meeting at -170.
  const float h = MapSiteTemplates::WallFloorHeight;
  const float floor = 90.0f;
  const float left = -540.0f;
  const float corner = -170.0f;
  const float right = 250.0f;
  engine::RectTransform::Of(root)->sizeDelta = {right - left, h};
  engine::Ref<MapBusinessWallFloorItem> item = root.AddComponent<MapBusinessWallFloorItem>();
  // A panel is placed by its centre, so its middle is the mean of its two edges: (-540 - 170) / 2
  // = -355, with a width of 370.
  item->_leftWallImage =
      P::Panel(root, "LeftWall", {(left + corner) / 2, floor / 2}, {corner - left, h - floor}, engine::Color::white());
  // Starts where the left wall ends: centre (-170 + 250) / 2 = 40 and width 420, so the walls meet
  // without a gap.
  item->_rightWallImage =
      P::Panel(root, "RightWall", {(corner + right) / 2, floor / 2}, {right - corner, h - floor}, engine::Color::white());
  // Fills the strip under the walls. With a height of 300 the walls are 210 high around 45, from
  // -60 to 150, and the floor is 90 high around -105, from -150 to -60.
  item->_floorImage = P::Panel(root, "Floor", {(left + right) / 2, -(h - floor) / 2}, {right - left, floor}, engine::Color::white());
}

// [Site]

void BuildBusinessItem(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = SiteSize;
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  // The site sorts by its own order instead of its parent's, which lets the business panel give
  // each site an order in the layer.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = ScreenManager::MapBuildLayerName;
  engine::Ref<BusinessItem> item = root.AddComponent<BusinessItem>();
  // One canvas fills both roles, so a change made through either field affects the whole site.
  item->_businessCanvas = canvas;
  item->_orderCanvas = canvas;
  // Just the path is stored here. Register puts BuildWallFloor under the same path, so the two
  // must stay equal.
  item->_businessWallFloorAsset._path = MapSiteTemplates::WallFloorPath;

  // Left empty at this point; the size matches the root of the pictures that BuildPicture makes.
  item->_businessSkeletonContainerTrans = ViewBuilder::Child(root, "Skeleton", {0, 30}, {360, 300});
  item->_nameText = ViewBuilder::Label(root, "Name", {0, 180}, {520, 56}, 38, P::InkColor);

  // The two covers share one rectangle over the building and are separate objects, so they can be
  // switched independently.
  item->_notBuildMask = P::ObjectOf(P::Panel(root, "NotBuildMask", {0, 10}, {300, 220}, P::CoverColor));
  item->_cannotBuildMask = P::ObjectOf(P::Panel(root, "CannotBuildMask", {0, 10}, {300, 220}, P::CoverColor));
  // The locked look goes with the not-built cover.
  item->_lockedViews = ViewBuilder::Child(*item->_notBuildMask, "LockedViews", {0, 0}, SiteSize);
  P::Picture(*item->_lockedViews, "Lock", "lock", {0, 10}, {90, 90});
  // Placed from the centre of the cover, which is itself 10 above the site's centre, so the icon
  // lies at (-190, 120) in the site.
  item->_businessIconInBuild = P::Panel(*item->_lockedViews, "Icon", {-190, 110}, {80, 80}, engine::Color::white());
  item->_businessIconInBuild->preserveAspect = true;
  item->_buildButton = ViewBuilder::Button(root, "BuildButton", MapSiteTemplates::BuildButtonAt, {320, 100}, P::BuildColor);
  item->_buildCostText = ViewBuilder::Label(item->_buildButton->sceneObject(), "Cost", {0, 0}, {300, 90}, 40, P::InkColor);

  // The buy and collect buttons are placed as offsets from the build button, so moving
  // BuildButtonAt moves the three together.
  engine::Ref<UIButtonPro> buy = ViewBuilder::Button(root, "BuyButton", MapSiteTemplates::BuildButtonAt + MapSiteTemplates::BuyFromBuild, {240, 100}, P::BuyColor);
  // The component sits on the button's own object, so hiding that object hides the price, the
  // quantity and the mask with it.
  engine::Ref<BusinessBuyButton> buyButton = buy->sceneObject().AddComponent<BusinessBuyButton>();
  buyButton->_buyButton = buy;
  buyButton->_buyCostText = ViewBuilder::Label(buy->sceneObject(), "Cost", {0, -18}, {230, 56}, 30, engine::Color::white());
  buyButton->_addCustomerNumText =
      ViewBuilder::Label(buy->sceneObject(), "Quantity", {0, 26}, {230, 44}, 30, engine::Color::white());
  // As large as the button, so it covers the whole face when shown.
  buyButton->_buyMaskTrans = P::ObjectOf(P::Panel(buy->sceneObject(), "BuyMask", {0, 0}, {240, 100}, P::CoverColor));
  item->_buyButton = buyButton;

  ObjectRef bar = P::ObjectOf(P::Panel(root, "LevelBar", {-120, -150}, {260, 40}, P::BarBackColor));
  // The fill is 8 units smaller than the bar in both directions, which leaves a 4 unit rim on each
  // side.
  engine::Ref<engine::Image> fill = P::Panel(*bar, "Fill", {0, 0}, {252, 32}, P::BarFillColor);
  // A filled image shows the share given by its fill amount, so progress changes neither its size
  // nor its place.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  item->_levelProgressBarRoot = bar;
  item->_levelProgressBar = fill;
  item->_levelNumText = ViewBuilder::Label(*bar, "Count", {0, 44}, {200, 44}, 32, P::InkColor);

  // A coin bubble over the roof.
  item->_collectionButton = ViewBuilder::Button(root, "CollectButton", MapSiteTemplates::BuildButtonAt + MapSiteTemplates::CollectFromBuild, {120, 120}, P::CollectColor);
  // Builds a string of one dollar sign.
  ViewBuilder::Label(item->_collectionButton->sceneObject(), "Label", {0, 0}, {110, 110}, 70, P::InkColor)->text.assign(1, '$');

  // Sits 250 above the centre, clear of the name label at 180.
  item->_mapBusinessIndicator = MapSiteTemplates::BuildIndicator(root, {0, 250});
  // An empty anchor at the same point as the Skeleton container, so an effect placed in it is
  // centred on the picture.
  item->_starEffectContainer = ViewBuilder::Child(root, "StarEffect", {0, 30}, {0, 0});

  item->_characterTradeButton = ViewBuilder::Button(root, "AutomationButton", {220, 60}, {110, 110}, P::TradeColor);
  engine::Ref<engine::Text> canTrade = ViewBuilder::Label(item->_characterTradeButton->sceneObject(), "CanTrade", {0, 0},
                                                          {100, 100}, 30, engine::Color::white());
  canTrade->text = "AUTO";
  // The AUTO label and the cover after it are handed over as objects, so that each state can be
  // switched as a whole.
  item->_canTradeTrans = P::ObjectOf(canTrade);
  item->_cannotTradeTrans =
      P::ObjectOf(P::Panel(item->_characterTradeButton->sceneObject(), "CannotTrade", {0, 0}, {110, 110}, P::CoverColor));
}

// [Star]

// A burst of sparkles around a big star, shown for the effect's life.
void BuildStarEffect(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {300, 300};
  for (int i = 0; i < 3; ++i) {
    // The three pictures stand 90 units apart, at x -90, 0 and 90. The middle one is the star,
    // raised to 40, and the sparkles beside it lie at -20.
    P::Picture(root, "Sparkle_" + std::to_string(i), i == 1 ? "stage_star" : "sparkle",
               {-90.0f + 90.0f * i, i == 1 ? 40.0f : -20.0f}, {140, 140});
  }
}

// [Customers]

// A head over a body that bobs as it walks.
constexpr const char* WalkFigure = R"({"animations": [{"name": "walk", "length": 0.5, "fps": 2, "frames": [],
  "curves": [{"path": "Head", "property": "localPosition.y", "keys": [[0, 34], [0.25, 42], [0.5, 34]]},
             {"path": "Body", "property": "localEulerAngles.z", "keys": [[0, -6], [0.25, 6], [0.5, -6]]}]}]})";

// Parses the walk once, on the first call, and shares the read-only result among the customers.
// Should parsing fail, the error is logged that one time and later calls keep returning null.
std::shared_ptr<const engine::FigureData> WalkData() {
  static const std::shared_ptr<const engine::FigureData> data = [] {
    std::string error;
    std::shared_ptr<engine::FigureData> parsed = engine::FigureData::FromText(WalkFigure, error);
    if (!parsed) {
      engine::Log::Error("[Map] the customers' walk does not parse: " + error);
    }
    return parsed;
  }();
  return data;
}

void BuildCustomer(engine::SceneObject& root, int id) {
  engine::RectTransform::Of(root)->sizeDelta = {70, 110};
  // Above the road they walk on.
  P::OnLayer(root, "MapTower", 1);
  // Added bare: the values that belong to one customer are not set by the template.
  root.AddComponent<MapCustomer>();
  // The figure tints its pictures, so the clothes are a picture too.
  P::Picture(root, "Body", "body_" + std::to_string(id), {0, -18}, {70, 70});
  // Stands at 34, the height at which the walk's head curve begins and ends, so the first frame
  // brings no jump.
  P::Picture(root, "Head", "customer_" + std::to_string(id), {0, 34}, {64, 64});
  engine::Ref<engine::FigureAnimation> figure = root.AddComponent<engine::FigureAnimation>();
  // The data is set before the animation is chosen, because "walk" is the name of a clip inside
  // it.
  figure->data = WalkData();
  figure->SetAnimation("walk", true);
}

}  // namespace

// Builds the income bar with its bonus and tip displays under the given parent and returns the
// component with its parts filled in. The income parts hang under one child and the icon, bonus,
// stars and tip directly under the root, so the bar can be hidden without them.
engine::Ref<MapBusinessIndicator> MapSiteTemplates::BuildIndicator(engine::SceneObject& parent, engine::Vector2 position) {
  ObjectRef root = ViewBuilder::Child(parent, "MapBusinessIndicator", position, {420, 90});
  engine::Ref<MapBusinessIndicator> indicator = root->AddComponent<MapBusinessIndicator>();
  ObjectRef income = ViewBuilder::Child(*root, "Income", {0, 0}, {420, 90});
  indicator->_incomeTrans = income;
  P::Panel(*income, "Back", {0, 0}, {420, 80}, P::BarBackColor);
  engine::Ref<engine::Image> fill = P::Panel(*income, "Progress", {40, 0}, {320, 64}, P::BuyColor);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // Starts empty, so no progress shows before the first update.
  fill->fillAmount = 0.0f;
  indicator->_productionProgressImage = fill;
  // Covers the same rectangle as the progress image at half opacity, so the bar stays visible
  // through it.
  indicator->_producationHighLightImage =
      P::ObjectOf(P::Panel(*income, "HighLight", {40, 0}, {320, 64}, P::CollectColor.WithAlpha(0.5f)));
  indicator->_incomeElementText = ViewBuilder::Label(*income, "IncomeText", {40, 0}, {320, 70}, 40, engine::Color::white());
  // The normal and high speed markers share one place left of the bar, so they are meant to be
  // shown in turn.
  indicator->_normalSpeedProducationState = P::ObjectOf(P::Panel(*income, "NormalSpeed", {-170, 0}, {70, 70}, P::CollectColor));
  ObjectRef spinner = P::ObjectOf(P::Panel(*income, "HighSpeed", {-170, 0}, {70, 70}, P::TradeColor));
  // A child of the marker, so it turns along with it.
  P::Panel(*spinner, "Blade", {0, 0}, {70, 16}, engine::Color::white());
  indicator->_highSpeedProducationState = spinner;
  // The icon of what the zooms announce: the business, or the bonus that grows.
  indicator->_businessIcon = P::Panel(*root, "Icon", {-250, 0}, {90, 90}, engine::Color::white());
  indicator->_businessIcon->preserveAspect = true;
  engine::Ref<engine::Text> bonus = ViewBuilder::Label(*root, "BonusText", {0, 80}, {300, 80}, 64, P::BuildColor);
  // The bonus text, the stars and the tip start hidden and appear once something activates them.
  bonus->sceneObject().SetActive(false);
  indicator->_permanentBonusText = bonus;
  indicator->_starEffectRoot = P::ObjectOf(P::Picture(*root, "Stars", "sparkle", {150, 90}, {110, 110}));
  indicator->_starEffectRoot->SetActive(false);
  indicator->_permanentTipRoot = P::ObjectOf(ViewBuilder::Label(*root, "Tip", {0, 150}, {420, 60}, 36, P::InkColor, "Bonus up!"));
  indicator->_permanentTipRoot->SetActive(false);
  // Loot goes into the indicator's root and so moves with the indicator.
  indicator->_lootContainer = root;
  return indicator;
}

// Has to run before these paths are cloned, and with the UI configuration loaded: without the
// business or customer configuration the corresponding pictures are not registered.
void MapSiteTemplates::Register() {
  // Both sides use one builder; the orientation is given later, when the business panel sets the
  // site up.
  engine::Templates::Register(LeftBusinessItemPath, BuildBusinessItem);
  engine::Templates::Register(RightBusinessItemPath, BuildBusinessItem);
  engine::Templates::Register(WallFloorPath, BuildWallFloor);
  engine::Templates::Register(StarEffectPath, BuildStarEffect);
  engine::Templates::Register(EmptyImagePath, [](engine::SceneObject& root) {
    // Keeps the image from catching touches meant for what lies behind it.
    root.AddComponent<engine::Image>()->raycastTarget = false;
  });
  if (const auto paths = UIConfigService::Instance().BusinessConfigPathConfig()) {
    for (const BusinessConfigPath& path : paths->_paths) {
      const int id = path.BusinessId();
      // The id is captured by value because the builder runs long after this loop has ended. It is
      // what makes the pictures differ, through the sign's sprite name.
      engine::Templates::Register(path.BusinessSkeletonPrefab().path(), [id](engine::SceneObject& root) { BuildPicture(root, id); });
    }
  }
  if (const auto customers = UIConfigService::Instance().CustomerConfig()) {
    for (const int id : customers->_customerConfigDictionary.Ids()) {
      const Customer* customer = customers->GetCharacterIconConfigByCharacterId(id);
      // Each customer has a path of its own, and the captured id picks the matching body_ and
      // customer_ sprites.
      engine::Templates::Register(customer->_customerResourcesReferencePrefab.path(),
                                  [id](engine::SceneObject& root) { BuildCustomer(root, id); });
    }
  }
}

}  // namespace game
