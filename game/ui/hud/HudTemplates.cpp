#include "game/ui/hud/HudTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TemplateParts.h"
#include "game/ui/hud/CoinBar.h"
#include "game/ui/hud/ColaBar.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/hud/MoneyBar.h"
#include "game/ui/loot/LootHudManager.h"
#include "game/ui/loot/LootType.h"

namespace game {
namespace {

using Parts = TemplateParts;

constexpr engine::Color BarFrameColor{0.11f, 0.16f, 0.27f, 0.92f};
constexpr engine::Color ShortcutColor{0.36f, 0.72f, 0.25f, 1.0f};
constexpr engine::Color NumberColor{1, 1, 1, 1};
// The bars' row, in canvas pixels from the screen's centre.
constexpr float BarRowY = 880;
constexpr float BarSpacing = 352;
constexpr engine::Vector2 BarSize{330, 84};
constexpr engine::Vector2 IconSize{88, 88};
// The icon sits inside the frame's left end, the number right of it.
constexpr float IconX = -BarSize.x / 2 + 44;
constexpr float NumberX = 30;
constexpr float NumberFontSize = 44;

std::shared_ptr<const engine::Sprite> HudSprite(const char* name) {
  return engine::Resources::LoadSubAsset<engine::Sprite>(HudTemplates::HudSpritesPath, name);
}

// One bar: its frame, the icon (also the loot's landing zone), the number and the store shortcut.
template <class Bar>
engine::Ref<Bar> BuildBar(engine::SceneObject& root, const char* name, float x, const char* frameSprite,
                          const char* iconSprite) {
  engine::Ref<engine::Image> frame = Parts::Picture(root, name, {x, BarRowY}, BarSize, BarFrameColor);
  if (auto sprite = HudSprite(frameSprite)) {
    frame->sprite = sprite;
    frame->type = engine::Image::Type::Sliced;
    frame->color = engine::Color::white();
  }
  engine::SceneObject& object = frame->sceneObject();
  engine::Ref<Bar> bar = object.AddComponent<Bar>();
  engine::Ref<engine::Image> iconBg = Parts::Picture(object, "IconBg", {IconX, 0}, IconSize, engine::Color::clear());
  bar->_bgTrans = engine::Ref<engine::Transform>(engine::RectTransform::Of(iconBg->sceneObject()).Get());
  bar->_icon = Parts::Picture(iconBg->sceneObject(), "Icon", {0, 0}, IconSize, engine::Color::white());
  bar->_icon->sprite = HudSprite(iconSprite);
  bar->_icon->raycastTarget = false;
  bar->_lootTarget = engine::RectTransform::Of(iconBg->sceneObject());
  bar->_numberText = Parts::Label(object, "Number", {NumberX, 0}, {200, BarSize.y}, NumberFontSize, NumberColor);
  bar->_button = Parts::Button(object, "StoreShortcut", {BarSize.x / 2 - 10, 0}, {60, 60}, ShortcutColor);
  if (auto plus = HudSprite("hud_plus")) {
    bar->_button->_graphicImage->sprite = plus;
    bar->_button->_graphicImage->color = engine::Color::white();
  }
  return bar;
}

void BuildMainHud(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<HudManager> hud = root.AddComponent<HudManager>();
  hud->_moneyBar = BuildBar<MoneyBar>(root, "MoneyBar", -BarSpacing, "hud_bar_cash", "icon_cash");
  hud->_coinBar = BuildBar<CoinBar>(root, "CoinBar", 0, "hud_bar_coin", "icon_coin");
  hud->_colaBar = BuildBar<ColaBar>(root, "ColaBar", BarSpacing, "hud_bar_cola", "icon_cola");
  for (HUDCurrencyBar* bar : {static_cast<HUDCurrencyBar*>(hud->_coinBar.Get()), static_cast<HUDCurrencyBar*>(hud->_colaBar.Get())}) {
    // The whole bar taps through to the store, not only its shortcut.
    bar->_clickArea = bar->sceneObject().AddComponent<UIButtonPro>();
  }

  engine::Ref<engine::SceneObject> loot = engine::SceneObject::Create("Loot", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*loot)->Stretch();
  engine::Ref<engine::Canvas> lootCanvas = loot->AddComponent<engine::Canvas>();
  lootCanvas->overrideSorting = true;
  lootCanvas->sortingLayerName = "Loot";
  engine::Ref<LootHudManager> lootHud = loot->AddComponent<LootHudManager>();
  lootHud->_lootTargets = {{LootType::Cash(), engine::Ref<engine::SceneObject>(&hud->_moneyBar->sceneObject())},
                           {LootType::Coin(), engine::Ref<engine::SceneObject>(&hud->_coinBar->sceneObject())},
                           {LootType::Cola(), engine::Ref<engine::SceneObject>(&hud->_colaBar->sceneObject())}};
}

}  // namespace

void HudTemplates::Register() { engine::Templates::Register(MainHudPath, BuildMainHud); }

}  // namespace game
