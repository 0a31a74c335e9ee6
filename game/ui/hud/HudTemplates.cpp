/*
 * Builds the whole HUD in code: each helper creates scene objects with fixed positions, adds the
 * component that runs them and fills in its references. BuildMainHud calls the helpers in a fixed
 * order, because the loot layer at the end maps each loot type to a bar or menu button that must
 * already exist. The HudManager on the root gets the three bars and the bottom menu; the side and
 * offer buttons hang under the root without a reference there. Pictures come by name from one
 * sprite sheet. Register hands the builder to the template registry under the HUD's path.
 */
#include "game/ui/hud/HudTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/BusinessButton.h"
#include "game/ui/hud/CharacterButton.h"
#include "game/ui/hud/CoinBar.h"
#include "game/ui/hud/ColaBar.h"
#include "game/ui/hud/HudBottomView.h"
#include "game/ui/hud/FriendButton.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/hud/LeaderBoardButton.h"
#include "game/ui/hud/MoneyBar.h"
#include "game/ui/hud/SettingButton.h"
#include "game/ui/hud/SpecialDealButton.h"
#include "game/ui/hud/StoreButton.h"
#include "game/ui/hud/VideoButton.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/loot/LootType.h"

namespace game {
namespace {

using Parts = ViewBuilder;

constexpr engine::Color BarFrameColor{0.11f, 0.16f, 0.27f, 0.92f};
constexpr engine::Color ShortcutColor{0.36f, 0.72f, 0.25f, 1.0f};
constexpr engine::Color NumberColor{1, 1, 1, 1};
// The bars' row, in canvas pixels from the screen's centre.
constexpr float BarRowY = 880;
// Bars are 330 wide, so 352 leaves a gap of 22 between neighbours. The outer bars end at 352 + 165
// = 517 from the centre, which fits half of the 1080 the bottom menu spans.
constexpr float BarSpacing = 352;
constexpr engine::Vector2 BarSize{330, 84};
constexpr engine::Vector2 IconSize{88, 88};
// The icon sits inside the frame's left end, the number right of it.
constexpr float IconX = -BarSize.x / 2 + 44;
// The icon centre works out at -165 + 44 = -121, so the icon covers -165 to -77. The number's box
// is 200 wide and covers -70 to 130, clear of the icon; widening either needs this value moved
// too.
constexpr float NumberX = 30;
constexpr float NumberFontSize = 44;
// The bottom menu's row and its buttons.
constexpr float MenuRowY = -830;
// Neighbouring buttons are 210 wide and so 90 apart at rest. A selected one grows by 1.2 to 252,
// reaching 126 from its centre, and still stays clear of its neighbour's edge at 300 - 105 = 195.
constexpr float MenuSpacing = 300;
constexpr engine::Vector2 MenuButtonSize{210, 210};
constexpr engine::Vector2 MenuIconSize{150, 150};
constexpr engine::Vector2 RedDotSize{48, 48};

std::shared_ptr<const engine::Sprite> HudSprite(const char* name) {
  return engine::Resources::LoadSubAsset<engine::Sprite>(HudTemplates::HudSpritesPath, name);
}

// One bar: its frame, the icon (also the loot's landing zone), the number and the store shortcut.
template <class Bar>
engine::Ref<Bar> BuildBar(engine::SceneObject& root, const char* name, float x, const char* frameSprite,
                          const char* iconSprite) {
  // The frame starts as a plain dark rectangle, which stays as the bar's look when the sheet has
  // no such sprite. With a sprite the colour turns white, because the dark colour would otherwise
  // tint the picture.
  engine::Ref<engine::Image> frame = Parts::Picture(root, name, {x, BarRowY}, BarSize, BarFrameColor);
  if (auto sprite = HudSprite(frameSprite)) {
    frame->sprite = sprite;
    frame->type = engine::Image::Type::Sliced;
    frame->color = engine::Color::white();
  }
  engine::SceneObject& object = frame->sceneObject();
  engine::Ref<Bar> bar = object.AddComponent<Bar>();
  // The transparent holder, not the visible icon, is the bar's anchor: both _bgTrans and
  // _lootTarget point to it, one as a plain transform and one as a rect.
  engine::Ref<engine::Image> iconBg = Parts::Picture(object, "IconBg", {IconX, 0}, IconSize, engine::Color::clear());
  bar->_bgTrans = engine::Ref<engine::Transform>(engine::RectTransform::Of(iconBg->sceneObject()).Get());
  bar->_icon = Parts::Picture(iconBg->sceneObject(), "Icon", {0, 0}, IconSize, engine::Color::white());
  bar->_icon->sprite = HudSprite(iconSprite);
  bar->_icon->raycastTarget = false;
  bar->_lootTarget = engine::RectTransform::Of(iconBg->sceneObject());
  bar->_numberText = Parts::Label(object, "Number", {NumberX, 0}, {200, BarSize.y}, NumberFontSize, NumberColor);
  // Centred at 165 - 10 = 155 and 60 wide, the shortcut covers 125 to 185 and so sticks out 20
  // past the frame. The next bar begins at 352 - 165 = 187, so only 2 pixels remain; a larger
  // shortcut or a tighter BarSpacing would make them overlap.
  bar->_button = Parts::Button(object, "StoreShortcut", {BarSize.x / 2 - 10, 0}, {60, 60}, ShortcutColor);
  if (auto plus = HudSprite("hud_plus")) {
    bar->_button->_graphicImage->sprite = plus;
    bar->_button->_graphicImage->color = engine::Color::white();
  }
  return bar;
}

// The single buttons down the right edge under the bars.
constexpr float SideButtonX = 460;
constexpr float SideButtonTopY = 740;
// Buttons 120 high at a spacing of 140 leave 20 between rows. Row 0 is centred at 740 and its top
// edge at 800 lies below the bars, which end at 880 - 42 = 838.
constexpr float SideButtonSpacing = 140;
constexpr engine::Vector2 SideButtonSize{120, 120};

template <class Button>
engine::Ref<Button> BuildSideButton(engine::SceneObject& root, const char* name, int row, const char* iconSprite) {
  engine::Ref<engine::Image> icon =
      Parts::Picture(root, name, {SideButtonX, SideButtonTopY - SideButtonSpacing * static_cast<float>(row)}, SideButtonSize,
                     engine::Color::white());
  icon->sprite = HudSprite(iconSprite);
  // The hit area and the button's own component share the icon's scene object, so deactivating
  // that object takes away the picture and the tap together.
  engine::Ref<UIButtonPro> hitArea = icon->sceneObject().AddComponent<UIButtonPro>();
  engine::Ref<Button> button = icon->sceneObject().AddComponent<Button>();
  button->_Button = hitArea;
  return button;
}

// A red dot at a button's top right, hidden.
engine::Ref<engine::Image> BuildRedDot(engine::SceneObject& parent, engine::Vector2 buttonSize) {
  // The dot is 48 wide and its centre lies 20 inside the corner, so it sticks out 4 on both sides
  // whatever the button's size: for a 210 button it is centred at 85 and ends at 109, past the
  // edge at 105.
  engine::Ref<engine::Image> dot =
      Parts::Picture(parent, "RedDot", {buttonSize.x / 2 - 20, buttonSize.y / 2 - 20}, RedDotSize, engine::Color::white());
  dot->sprite = HudSprite("red_dot");
  // The dot overlaps the button's corner and must not catch the taps meant for the button.
  dot->raycastTarget = false;
  // Starts hidden because a locked menu button never touches its dot; shown here, it would stay
  // lit until the unlock.
  dot->sceneObject().SetActive(false);
  return dot;
}

// The offers down the left edge under the bars: a glow behind the icon, the icon, and the line
// of text under it.
constexpr float OfferButtonX = -430;
// Below the goal HUD that runs along the top under the currency bars.
constexpr float OfferButtonTopY = 480;
// The first offer's text plate ends at 480 - 92 - 23 = 365, and the icon of the offer below begins
// at 280 + 75 = 355. A spacing under 190 would put the plate over that icon.
constexpr float OfferButtonSpacing = 200;
constexpr engine::Vector2 OfferButtonSize{150, 150};
constexpr engine::Vector2 OfferGlowSize{190, 190};
constexpr engine::Vector2 OfferTextSize{200, 46};
constexpr float OfferTextY = -92;
constexpr float OfferFontSize = 30;
constexpr engine::Color GlowColor{1.0f, 0.93f, 0.45f, 0.9f};
constexpr engine::Color OfferTextColor{1, 1, 1, 1};
constexpr engine::Color OfferTextPlate{0.11f, 0.16f, 0.27f, 0.85f};

// What an offer's owner needs to wire up its own component; the icon and the text plate are left
// out, as they need no later change here.
struct OfferParts {
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Image> glow;
  engine::Ref<UIButtonPro> button;
  engine::Ref<engine::Text> text;
};

OfferParts BuildOffer(engine::SceneObject& parent, const char* name, engine::Vector2 position, const char* iconSprite) {
  OfferParts parts;
  parts.root = Parts::Child(parent, name, position, OfferButtonSize);
  // Created before the icon so that it is drawn behind it; being larger than the icon, it would
  // otherwise cover it. It takes no taps, so the glow's rim outside the icon does not react.
  parts.glow = Parts::Picture(*parts.root, "Light", {0, 0}, OfferGlowSize, GlowColor);
  parts.glow->sprite = HudSprite("hud_glow");
  parts.glow->raycastTarget = false;
  engine::Ref<engine::Image> icon = Parts::Picture(*parts.root, "Icon", {0, 0}, OfferButtonSize, engine::Color::white());
  icon->sprite = HudSprite(iconSprite);
  parts.button = icon->sceneObject().AddComponent<UIButtonPro>();
  engine::Ref<engine::Image> plate = Parts::Picture(*parts.root, "TimePlate", {0, OfferTextY}, OfferTextSize, OfferTextPlate);
  plate->raycastTarget = false;
  parts.text = Parts::Label(plate->sceneObject(), "Time", {0, 0}, OfferTextSize, OfferFontSize, OfferTextColor);
  return parts;
}

void BuildVideoButton(engine::SceneObject& root) {
  OfferParts parts = BuildOffer(root, "VideoButton", {OfferButtonX, OfferButtonTopY}, "btn_video");
  engine::Ref<VideoButton> button = parts.root->AddComponent<VideoButton>();
  button->_Button = parts.button;
  button->_light = parts.glow;
  button->_Time = parts.text;
}

void BuildSpecialDealButton(engine::SceneObject& root) {
  // The component sits on an outer holder and everything visible on the RenderRoot child. The
  // child can then be hidden while the holder, and the component that has to show it again, stays
  // active. The video button has no such split: its component shares the object with its parts.
  engine::Ref<engine::SceneObject> holder =
      Parts::Child(root, "SpecialDealButton", {OfferButtonX, OfferButtonTopY - OfferButtonSpacing}, OfferButtonSize);
  OfferParts parts = BuildOffer(*holder, "RenderRoot", {0, 0}, "btn_special_deal");
  engine::Ref<SpecialDealButton> button = holder->AddComponent<SpecialDealButton>();
  button->_btn = parts.button;
  button->_Light = parts.glow;
  button->_Time = parts.text;
  button->_renderRoot = parts.root;
  parts.root->SetActive(false);
}

// The store button's free-box bubble above it, leading to the free box.
constexpr engine::Vector2 BubbleSize{120, 120};
// The bubble's lower edge lies at 170 - 60 = 110, just above the button's top at 105, so at rest
// the two hit areas do not overlap.
constexpr float BubbleY = 170;

void BuildFreeBoxBubble(StoreButton& store) {
  engine::Ref<engine::Image> bubble =
      Parts::Picture(store.sceneObject(), "FreeBoxNotify", {0, BubbleY}, BubbleSize, engine::Color::white());
  bubble->sprite = HudSprite("hud_free_box");
  // The bubble is a child of the store button and moves with it, but has a hit area of its own, so
  // its tap can be told apart from the button's.
  store.freeboxNotify = engine::Ref<engine::SceneObject>(&bubble->sceneObject());
  store.freeboxClickArea = bubble->sceneObject().AddComponent<UIButtonPro>();
  bubble->sceneObject().SetActive(false);
}

// One bottom-menu button: background, icon, red dot (hidden) and the hit area over them.
template <class Button>
engine::Ref<Button> BuildMenuButton(engine::SceneObject& parent, const char* name, float x, ScreenID screen, const char* iconSprite) {
  engine::Ref<engine::SceneObject> object = Parts::Child(parent, name, {x, 0}, MenuButtonSize);
  engine::Ref<engine::Image> background = Parts::Picture(*object, "Background", {0, 0}, MenuButtonSize, engine::Color::white());
  // The same name as the skin's key for an unselected button. This picture is what HudMenuButton
  // keeps as its template background and shows when a skin or the common setting supplies none.
  background->sprite = HudSprite("bg_bottom_btn");
  background->type = engine::Image::Type::Sliced;
  engine::Ref<engine::Image> icon = Parts::Picture(*object, "Icon", {0, 8}, MenuIconSize, engine::Color::white());
  icon->sprite = HudSprite(iconSprite);
  engine::Ref<engine::Image> dot = BuildRedDot(*object, MenuButtonSize);
  engine::Ref<UIButtonPro> hitArea = Parts::Child(*object, "HitArea", {0, 0}, MenuButtonSize)->AddComponent<UIButtonPro>();
  // The hit area is a child of its own, so its tween is pointed at the whole button; otherwise
  // only the hit area would move. HudMenuButton scales the icon and background instead, which
  // keeps the selection size apart from this tween.
  hitArea->SetTweenTarget(engine::Ref<engine::Transform>(engine::RectTransform::Of(*object).Get()));
  engine::Ref<Button> button = object->AddComponent<Button>();
  button->_Button = hitArea;
  // HudMenuButton::OnCreate reads _Icon and _Background, so both have to be set by the time it
  // runs. _IconImage is not set here because OnCreate finds it through _Icon.
  button->_Icon = engine::Ref<engine::Transform>(engine::RectTransform::Of(icon->sceneObject()).Get());
  button->_iconBg = engine::Ref<engine::Transform>(engine::RectTransform::Of(background->sceneObject()).Get());
  button->_Background = background;
  button->_notificationImage = dot;
  button->_libScreenId = screen;
  return button;
}

// A menu button that cards can fly to: its icon becomes the landing place. The Button type must
// have a _lootTarget, which is why the store button is built with BuildMenuButton directly.
template <class Button>
engine::Ref<Button> BuildGalleryButton(engine::SceneObject& parent, const char* name, float x, ScreenID screen, const char* iconSprite) {
  engine::Ref<Button> button = BuildMenuButton<Button>(parent, name, x, screen, iconSprite);
  button->_lootTarget = engine::RectTransform::Of(button->_Icon->sceneObject());
  return button;
}

void BuildBottomMenu(HudManager& hud, engine::SceneObject& root) {
  engine::Ref<engine::SceneObject> menu = Parts::Child(root, "HudBottomView", {0, MenuRowY}, {1080, 240});
  engine::Ref<HudBottomView> view = menu->AddComponent<HudBottomView>();
  // The index constants decide a button's slot in the view and the x argument its place on screen;
  // the two are independent, so moving a button does not change its slot.
  view->_menuButtons[HudBottomView::CharacterIndex] =
      BuildGalleryButton<CharacterButton>(*menu, "CharacterButton", -MenuSpacing, ScreenID::Character, "btn_character");
  view->_menuButtons[HudBottomView::BusinessIndex] =
      BuildGalleryButton<BusinessButton>(*menu, "BusinessButton", 0, ScreenID::Business, "btn_business");
  engine::Ref<StoreButton> store = BuildMenuButton<StoreButton>(*menu, "StoreButton", MenuSpacing, ScreenID::Store, "btn_store");
  BuildFreeBoxBubble(*store);
  view->_menuButtons[HudBottomView::StoreIndex] = store;
  hud._hudBottomView = view;
}

// Valid only after BuildBottomMenu, which sets the view and fills the slots this follows without a
// check.
engine::Ref<engine::SceneObject> MenuButtonObject(HudManager& hud, std::size_t index) {
  return engine::Ref<engine::SceneObject>(&hud._hudBottomView->_menuButtons[index]->sceneObject());
}

void BuildMainHud(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<HudManager> hud = root.AddComponent<HudManager>();
  hud->_moneyBar = BuildBar<MoneyBar>(root, "MoneyBar", -BarSpacing, "hud_bar_cash", "icon_cash");
  hud->_coinBar = BuildBar<CoinBar>(root, "CoinBar", 0, "hud_bar_coin", "icon_coin");
  hud->_colaBar = BuildBar<ColaBar>(root, "ColaBar", BarSpacing, "hud_bar_cola", "icon_cola");
  // The casts give both pointers one type, without which the braced list would not compile. The
  // money bar gets no _clickArea and keeps only its shortcut.
  for (HUDCurrencyBar* bar : {static_cast<HUDCurrencyBar*>(hud->_coinBar.Get()), static_cast<HUDCurrencyBar*>(hud->_colaBar.Get())}) {
    // The whole bar taps through to the store, not only its shortcut.
    bar->_clickArea = bar->sceneObject().AddComponent<UIButtonPro>();
  }

  BuildBottomMenu(*hud, root);
  engine::Ref<SettingButton> setting = BuildSideButton<SettingButton>(root, "SettingButton", 0, "btn_setting");
  setting->_notificationImage = BuildRedDot(setting->sceneObject(), SideButtonSize);
  // The friends board shows in the main town, the event leaderboard in the event town: one place.
  BuildSideButton<FriendButton>(root, "FriendButton", 1, "btn_friend");
  BuildSideButton<LeaderBoardButton>(root, "LeaderBoardButton", 1, "btn_leaderboard");
  BuildVideoButton(root);
  BuildSpecialDealButton(root);

  engine::Ref<engine::SceneObject> loot = engine::SceneObject::Create("Loot", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*loot)->Stretch();
  engine::Ref<engine::Canvas> lootCanvas = loot->AddComponent<engine::Canvas>();
  // Takes the canvas out of its parent's sorting, so that its own sorting layer decides where
  // flying loot is drawn against the rest of the HUD.
  lootCanvas->overrideSorting = true;
  lootCanvas->sortingLayerName = "Loot";
  engine::Ref<LootHudManager> lootHud = loot->AddComponent<LootHudManager>();
  // Cards are mapped to the menu buttons and currencies to their bars. A new loot type that should
  // land in the HUD needs an entry here.
  lootHud->_lootTargets = {{LootType::Cash(), engine::Ref<engine::SceneObject>(&hud->_moneyBar->sceneObject())},
                           {LootType::Coin(), engine::Ref<engine::SceneObject>(&hud->_coinBar->sceneObject())},
                           {LootType::Cola(), engine::Ref<engine::SceneObject>(&hud->_colaBar->sceneObject())},
                           {LootType::CharacterCard(), MenuButtonObject(*hud, HudBottomView::CharacterIndex)},
                           {LootType::BusinessCard(), MenuButtonObject(*hud, HudBottomView::BusinessIndex)}};
}

}  // namespace

void HudTemplates::Register() { engine::Templates::Register(MainHudPath, BuildMainHud); }

}  // namespace game
