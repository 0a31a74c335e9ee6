/*
 * Builds the store's views in code and registers each builder under a template path. BuildScreen
 * writes those paths into the prefab fields of StoreScreen, which later instantiates the sections
 * by path, so the paths set there and the ones in Register have to agree. A builder adds the view
 * component to the root, creates the child pictures, labels and buttons, and stores them in the
 * component's fields. It sets only layout and fixed texts; labels created without text and
 * pictures without a sprite are left for the views to fill.
 */
#include "game/screens/store/StoreTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/screens/store/BoxdetailItemView.h"
#include "game/screens/store/FreeStoreBoxItemView.h"
#include "game/screens/store/PayStoreBoxItemView.h"
#include "game/screens/store/SmallCharacterHead.h"
#include "game/screens/store/StoreBanner.h"
#include "game/screens/store/StoreCardItemView.h"
#include "game/screens/store/StoreExchangeTitle.h"
#include "game/screens/store/StoreTradeCardItem.h"
#include "game/screens/store/StoreScreen.h"
#include "game/screens/store/StoreTitle.h"
#include "game/ui/UITemplates.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/HudTemplates.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {
namespace {

using Parts = ViewBuilder;
using ObjectRef = engine::Ref<engine::SceneObject>;

constexpr const char* StoreSpritesPath = "Sprites/UI/StoreViewSprites";
constexpr engine::Color ScreenColor{0.99f, 0.93f, 0.78f, 1.0f};
constexpr engine::Color BannerColor{0.86f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color LockedColor{0.55f, 0.55f, 0.58f, 1.0f};
constexpr engine::Color BarBackColor{0.12f, 0.16f, 0.24f, 1.0f};
constexpr engine::Color BarFillColor{0.36f, 0.8f, 1.0f, 1.0f};
constexpr engine::Color White = engine::Color::white();
// The list's viewport: between the HUD's bars along the top and its bottom menu.
constexpr engine::Vector2 ViewportPosition{0, 5};
constexpr engine::Vector2 ViewportSize{1080, 1450};
// The list is 80 narrower than the viewport's 1080, which leaves 40 free on either side when it is
// centred.
constexpr float ListWidth = 1000;
constexpr float ListSpacing = 24;
constexpr engine::Vector2 BannerSize{ListWidth, 260};
constexpr engine::Vector2 BoxRowSize{ListWidth, 320};
// Three cards fit in one row: 3 * 310 plus two gaps of 25 is 980, within the list's 1000. A wider
// card or gap has to keep to that limit, as StoreScreen puts three coin or trade cards in a row.
constexpr engine::Vector2 CardSize{310, 440};
constexpr float CardSpacing = 25;

std::shared_ptr<const engine::Sprite> StoreSprite(const char* name) {
  // The sprite is one named part of the sheet, so the name has to match an entry of that sheet
  // exactly.
  return engine::Resources::LoadSubAsset<engine::Sprite>(StoreSpritesPath, name);
}

// A panel whose sprite the view sets later; sliced, so its rounded frame keeps its corners.
engine::Ref<engine::Image> Backdrop(engine::SceneObject& root, engine::Vector2 size) {
  engine::RectTransform::Of(root)->sizeDelta = size;
  engine::Ref<engine::Image> image = root.AddComponent<engine::Image>();
  image->type = engine::Image::Type::Sliced;
  return image;
}

void BuildScreen(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<StoreScreen> screen = root.AddComponent<StoreScreen>();
  // The zero size does not last: Stretch on the next line fits the background to the root.
  ObjectRef background = Parts::Child(root, "Background", {0, 0}, {0, 0});
  engine::RectTransform::Of(*background)->Stretch();
  background->AddComponent<engine::Image>()->color = ScreenColor;

  ObjectRef view = Parts::Child(root, "StoreScrollView", ViewportPosition, ViewportSize);
  view->AddComponent<engine::RectMask>();
  view->AddComponent<engine::HitArea>();
  // The content starts without height because it has no sections yet; StoreScreen adds them under
  // it in LoadStoreItems.
  ObjectRef list = Parts::Child(*view, "Content", {0, 0}, {ListWidth, 0});
  engine::Ref<ScrollViewAutoScroll> autoScroll = ViewBuilder::VerticalScroll(*view, *list);
  engine::Ref<MiniVerticalLayoutGroup> layout = list->AddComponent<MiniVerticalLayoutGroup>();
  layout->_spacing = ListSpacing;

  // Needed before the screen is initialized: without _root, LoadStoreItems returns without
  // building anything.
  screen->_root = list;
  screen->_autoScroll = autoScroll;
  screen->_miniVerticalLayoutGroup = layout;
  // Only paths are stored here and no section is built yet. A prefab field left unassigned makes
  // StoreScreen::Instantiate return null, and that part of the list is then left out.
  screen->_specialOfferPrefab._path = StoreTemplates::BannerPath;
  screen->_subTitlePrefab._path = StoreTemplates::SubTitlePath;
  screen->_cardTitlePrefab._path = StoreTemplates::CardTitlePath;
  screen->_characterCardResourcesReferencePrefab._path = StoreTemplates::TradeCardPath;
  screen->_payStoreBoxPrefab._path = StoreTemplates::PayStoreBoxPath;
  screen->_freeStoreBoxPrefab._path = StoreTemplates::FreeStoreBoxPath;
  screen->_storeItemRowPrefab._path = StoreTemplates::StoreItemRowPath;
  screen->_lockedItemRowPrefab._path = StoreTemplates::LockedItemRowPath;
  screen->_storeCardResourcesReferencePrefab._path = StoreTemplates::StoreCardPath;

  // Sits above the scrolling area: the viewport's top edge is at 5 + 1450 / 2 = 730, and the
  // button's lower edge at 790 - 90 / 2 = 745. It is a child of the root and not of the list, so
  // it does not scroll away. Its click handler is added in StoreScreen::Initialize.
  screen->_closeBtn = Parts::Button(root, "CloseBtn", {-475, 790}, {90, 90}, Parts::CloseColor);
  Parts::Label(screen->_closeBtn->sceneObject(), "Label", {0, 0}, {90, 90}, 52, White)->text.assign(1, 'X');
}

void BuildBanner(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = BannerSize;
  root.AddComponent<engine::Image>()->color = BannerColor;
  engine::Ref<StoreBanner> banner = root.AddComponent<StoreBanner>();
  Parts::Label(root, "Title", {-200, 70}, {560, 80}, 54, White, "Special Offer");
  engine::Ref<engine::Image> icon = Parts::Picture(root, "ColaIcon", {-400, -40}, {130, 130}, White);
  // Comes from the HUD's sheet and not from the store's own, so StoreSprite cannot be used for it.
  icon->sprite = engine::Resources::LoadSubAsset<engine::Sprite>(HudTemplates::HudSpritesPath, "icon_cola");
  banner->colaNumberTMP = Parts::Label(root, "ColaNumber", {-170, -40}, {300, 100}, 72, White);
  banner->buyBtn = Parts::Button(root, "BuyBtn", {300, -20}, {320, 130}, Parts::ConfirmColor);
  // A child of the button, so the price moves and hides with it. At 300 by 110 it stays within the
  // button's 320 by 130.
  banner->prizeTMP = Parts::Label(banner->buyBtn->sceneObject(), "Price", {0, 0}, {300, 110}, 48, White);
  // The whole banner goes once the offer is bought.
  banner->offerRoot = ObjectRef(&root);
}

void BuildSubTitle(engine::SceneObject& root) {
  // The root starts without height. Its parts, 40, 90 and 10 high, add up to 140, and the layout
  // group added at the end arranges them.
  engine::RectTransform::Of(root)->sizeDelta = {ListWidth, 0};
  engine::Ref<StoreTitle> title = root.AddComponent<StoreTitle>();
  title->topSpace = Parts::Child(root, "TopSpace", {0, 0}, {ListWidth, 40});
  title->titleTMP = Parts::Label(root, "Title", {0, 0}, {ListWidth, 90}, 60, Parts::InkColor);
  title->bottomSpace = Parts::Child(root, "BottomSpace", {0, 0}, {ListWidth, 10});
  title->_miniVerticalLayoutGroup = root.AddComponent<MiniVerticalLayoutGroup>();
}

// What the two box rows share: the backdrop, the box picture, its name and contents, the action.
void BuildBoxRow(engine::SceneObject& root, StoreBoxItemView& row, engine::Vector2 actionPosition, engine::Vector2 actionSize) {
  row._background = Backdrop(root, BoxRowSize);
  row._contentPreviewBtn = Parts::Button(root, "BoxIcon", {-330, 0}, {250, 250}, White);
  // The button's own graphic doubles as the box picture, so a sprite set on _boxIcon appears on
  // the button that opens the preview.
  row._boxIcon = row._contentPreviewBtn->_graphicImage;
  row._boxNameTMP = Parts::Label(root, "BoxName", {130, 115}, {640, 70}, 56, White);
  row._boxContentTMP = Parts::Label(root, "BoxContent", {130, 10}, {640, 110}, 38, White);
  row._boxConfirmBtn = Parts::Button(root, "ActionBtn", actionPosition, actionSize, Parts::ConfirmColor);
  // The label follows the button's size with a margin of 10 at the sides and 5 above and below: a
  // button of 340 by 88 gets a label of 320 by 78.
  row._priceTMP = Parts::Label(row._boxConfirmBtn->sceneObject(), "Price", {0, 0}, {actionSize.x - 20, actionSize.y - 10}, 46, White);
}

void BuildPayBoxRow(engine::SceneObject& root) {
  // One template serves both paid rows; StoreScreen creates it once for the legendary box and once
  // for the gold box.
  engine::Ref<PayStoreBoxItemView> row = root.AddComponent<PayStoreBoxItemView>();
  BuildBoxRow(root, *row, {130, -115}, {340, 88});
  // Room for the character heads between the contents and the action.
  engine::Ref<engine::RectTransform> content = engine::RectTransform::Of(row->_boxContentTMP->sceneObject());
  // Replaces what BuildBoxRow has set, so it must come after that call. The contents now end at 62
  // - 30 = 32 and the action starts at -115 + 44 = -71, which leaves a strip 103 high for the
  // heads.
  content->anchoredPosition = {130, 62};
  content->sizeDelta = {640, 60};
  row->_boxContentTMP->fontSize = 32;
  // Starts with no width and no heads; the layout group on it sets those added later side by side,
  // 8 apart.
  row->_characterPreviewRoot = Parts::Child(root, "CharacterPreview", {130, -20}, {0, PayStoreBoxItemView::HeadSize});
  row->_characterPreviewRoot->AddComponent<MiniHorizontalLayoutGroup>()->SetSpacing(8);
}

void BuildSmallCharacterHead(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {PayStoreBoxItemView::HeadSize, PayStoreBoxItemView::HeadSize};
  engine::Ref<SmallCharacterHead> head = root.AddComponent<SmallCharacterHead>();
  // The background is an image on the root itself, and the icon is a child of the same size in
  // front of it.
  head->_background = root.AddComponent<engine::Image>();
  head->_icon = Parts::Picture(root, "Icon", {0, 0}, {PayStoreBoxItemView::HeadSize, PayStoreBoxItemView::HeadSize}, White);
  // Touches pass through the icon, so it does not take them from what lies behind it.
  head->_icon->raycastTarget = false;
  engine::Ref<engine::Image> marker = Parts::Picture(root, "New", {32, 32}, {30, 30}, Parts::CloseColor);
  // The view keeps the marker's whole object and not just its image, so the marker can be switched
  // on and off as one.
  head->_newMarker = engine::Ref<engine::SceneObject>(&marker->sceneObject());
}

void BuildFreeBoxRow(engine::SceneObject& root) {
  engine::Ref<FreeStoreBoxItemView> row = root.AddComponent<FreeStoreBoxItemView>();
  // The action is on the right here to make room for the bar beside it: the bar ends at -10 + 160
  // = 150 and the button starts at 300 - 130 = 170, a gap of 20.
  BuildBoxRow(root, *row, {300, -100}, {260, 100});
  engine::Ref<engine::Image> bar = Parts::Picture(root, "ProgressBar", {-10, -100}, {320, 56}, BarBackColor);
  // The fill is 12 smaller than the bar in both directions, so 6 of the dark bar shows all round
  // as a frame.
  row->_progressBar = Parts::Picture(bar->sceneObject(), "Fill", {0, 0}, {308, 44}, BarFillColor);
  // A filled image is cut off at its fill amount instead of being resized, so progress changes
  // neither its size nor its position.
  row->_progressBar->type = engine::Image::Type::Filled;
  row->_progressBar->fillMethod = engine::Image::FillMethod::Horizontal;
  // Attached to the bar and not to the fill, and created after it, so the time is independent of
  // how far the fill has come.
  row->_timeTMP = Parts::Label(bar->sceneObject(), "Time", {0, 0}, {308, 56}, 38, White);
}

void BuildCardRow(engine::SceneObject& root) {
  // Has a card's height but no width, since the number of cards is not known here. The trade, time
  // skip, cola and coin sections all use this row and add their own cards to it.
  engine::RectTransform::Of(root)->sizeDelta = {0, CardSize.y};
  root.AddComponent<MiniHorizontalLayoutGroup>()->SetSpacing(CardSpacing);
}

void BuildLockedRow(engine::SceneObject& root) {
  // Takes the place of the time skip cards while they are locked, so it is as wide as the list but
  // only half as high as a card, 220 against 440.
  engine::RectTransform::Of(root)->sizeDelta = {ListWidth, 220};
  root.AddComponent<engine::Image>()->color = LockedColor;
  Parts::Picture(root, "Lock", {-400, 0}, {140, 140}, White)->sprite = StoreSprite("icon_lock");
  Parts::Label(root, "Message", {80, 0}, {760, 180}, 44, White, "Time skips open once a business on the map collects by itself");
}

void BuildStoreCard(engine::SceneObject& root) {
  engine::Ref<StoreCardItemView> card = root.AddComponent<StoreCardItemView>();
  // The backdrop also gives the root its size, which the positions below rely on: with a height of
  // 440 the edges are at 220 and -220.
  card->_background = Backdrop(root, CardSize);
  card->_innerLight = Parts::Picture(root, "InnerLight", {0, 40}, {220, 220}, White);
  card->_icon = Parts::Picture(root, "Icon", {0, 40}, {128, 128}, White);
  card->_titleBackground = Parts::Picture(root, "TitleBackground", {0, 180}, {290, 64}, White);
  // Attached to its background, so the title stays centred on it if the background is moved.
  card->_titleTMP = Parts::Label(card->_titleBackground->sceneObject(), "Title", {0, 0}, {280, 60}, 36, Parts::InkColor);
  card->_detailTMP = Parts::Label(root, "Detail", {0, -90}, {280, 60}, 46, White);
  // The button reaches from -215 to -125, just inside the card's lower edge at -220, and the
  // detail text above it ends at -120. A taller button would run into one or the other.
  card->_buyBtn = Parts::Button(root, "BuyBtn", {0, -170}, {270, 90}, Parts::ConfirmColor);
  card->_costTMP = Parts::Label(card->_buyBtn->sceneObject(), "Cost", {0, 0}, {260, 84}, 40, White);
}

void BuildCardTitle(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {ListWidth, 150};
  engine::Ref<StoreExchangeTitle> title = root.AddComponent<StoreExchangeTitle>();
  Parts::Label(root, "Title", {0, 30}, {ListWidth, 90}, 60, Parts::InkColor, "Card Trade");
  // The two labels fill the height of 150 exactly: the title from 75 down to -15, the countdown
  // from -15 down to -75. StoreExchangeTitle skips its text update while this field is empty.
  title->countDownTMP = Parts::Label(root, "CountDown", {0, -45}, {ListWidth, 60}, 40, Parts::InkColor);
}

void BuildTradeCard(engine::SceneObject& root) {
  engine::Ref<StoreTradeCardItem> card = root.AddComponent<StoreTradeCardItem>();
  // The shared builder fills the fields of the card as a PropCardView, so the component has to
  // exist before this call.
  StoreTemplates::BuildPropCard(root, *card, CardSize);
  // The button is on the root, so the whole card reacts to a tap and not just a part of it.
  card->_btn = root.AddComponent<UIButtonPro>();
}

}  // namespace

// Builds a card of any size into a view that the caller has already added to the root. Positions
// near the top and bottom are derived from the height and most widths from the width. For 310 by
// 440 the name sits at 220 - 36 = 184, the info bar at -220 + 130 = -90 and the progress bar at
// -220 + 80 = -140.
void StoreTemplates::BuildPropCard(engine::SceneObject& root, PropCardView& card, engine::Vector2 size) {
  card._cardBackground = Backdrop(root, size);
  // Square, with both sides taken from the width: 310 - 90 = 220 for a store card.
  card._innerLight = Parts::Picture(root, "InnerLight", {0, 40}, {size.x - 90, size.x - 90}, White);
  card._characterRoot = Parts::Child(root, "CharacterRoot", {0, 0}, size);
  card._characterImage = Parts::Picture(*card._characterRoot, "CharacterImage", {0, 40}, {200, 260}, White);
  card._characterInfoBar = Parts::Child(*card._characterRoot, "InfoBar", {0, -size.y / 2 + 130}, {size.x - 20, 40})
                               ->AddComponent<CharacterInfoBar>();
  card._characterInfoBar->_rarityText =
      Parts::Label(card._characterInfoBar->sceneObject(), "Rarity", {0, 0}, {size.x - 20, 40}, 30, White);
  // Covers the same area as the character root, so the two are alternatives, and a view that shows
  // both would draw one over the other.
  card._itemRoot = Parts::Child(root, "ItemRoot", {0, 0}, size);
  card._itemIcon = Parts::Picture(*card._itemRoot, "ItemIcon", {0, 40}, {128, 128}, White);
  engine::Ref<engine::Image> title = Parts::Picture(root, "NameBackground", {0, size.y / 2 - 36}, {size.x - 20, 60}, Parts::PanelColor);
  card._cardItemName = Parts::Label(title->sceneObject(), "Name", {0, 0}, {size.x - 30, 56}, 32, Parts::InkColor);
  // Keeps clear of the info bar above it: with a height of 440 it reaches up to -140 + 22 = -118,
  // while the info bar ends at -90 - 20 = -110.
  engine::Ref<engine::Image> bar = Parts::Picture(root, "ProgressBar", {0, -size.y / 2 + 80}, {size.x - 50, 44}, BarBackColor);
  // The bar is kept in two ways: as an object, which can be shown or hidden as a whole, and as the
  // component below, which holds the count and the fill.
  card._progressBar = engine::Ref<engine::SceneObject>(&bar->sceneObject());
  card._characterProgressBar = bar->sceneObject().AddComponent<CharacterProgressBar>();
  engine::Ref<engine::Image> fill = Parts::Picture(bar->sceneObject(), "Fill", {0, 0}, {size.x - 60, 34}, BarFillColor);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // The progress component sits on the fill's own object and is pointed at the image there;
  // without the next line it would have no image to drive.
  card._characterProgressBar->_cardProgress = fill->sceneObject().AddComponent<ProgressBar>();
  card._characterProgressBar->_cardProgress->progressBar = fill;
  card._characterProgressBar->_numProgressText = Parts::Label(bar->sceneObject(), "Count", {0, 0}, {size.x - 60, 44}, 30, White);
}

// Has to run before the first of these paths is instantiated. It stores only the builder
// functions, so no view is created here.
void StoreTemplates::Register() {
  engine::Templates::Register(UITemplates::StoreScreenPath, BuildScreen);
  engine::Templates::Register(BannerPath, BuildBanner);
  engine::Templates::Register(SubTitlePath, BuildSubTitle);
  engine::Templates::Register(PayStoreBoxPath, BuildPayBoxRow);
  engine::Templates::Register(FreeStoreBoxPath, BuildFreeBoxRow);
  engine::Templates::Register(StoreItemRowPath, BuildCardRow);
  engine::Templates::Register(LockedItemRowPath, BuildLockedRow);
  engine::Templates::Register(StoreCardPath, BuildStoreCard);
  engine::Templates::Register(CardTitlePath, BuildCardTitle);
  engine::Templates::Register(TradeCardPath, BuildTradeCard);
  engine::Templates::Register(SmallCharacterHeadPath, BuildSmallCharacterHead);
  // This view brings its own path and builder, so its layout is changed in its class and not here.
  engine::Templates::Register(BoxdetailItemView::TemplatePath, &BoxdetailItemView::BuildTemplate);
}

}  // namespace game
