/*
 * Builds the three icon templates in code and registers each builder under its path. A builder
 * receives a bare root object, sizes it, adds the display component and hands that component
 * references to the parts it will update. LootItemDisplay::SpawnLootItem relies on the display
 * sitting on the root itself, because it looks for it there and rejects a copy without one.
 */
#include "game/ui/loot/LootTemplates.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/loot/BusinessCardLootItemDisplay.h"
#include "game/ui/loot/CharacterCardLootItemDisplay.h"
#include "game/ui/loot/LootItemDisplay.h"

namespace game {
namespace {

using Parts = ViewBuilder;

constexpr engine::Vector2 CardSize{110, 140};
constexpr engine::Color CountColor{1, 1, 1, 1};

// The image and the display share the root, so SetNativeSize at spawn resizes the icon itself and
// replaces IconSize.
void BuildLootItem(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {LootTemplates::IconSize, LootTemplates::IconSize};
  engine::Ref<engine::Image> image = root.AddComponent<engine::Image>();
  // Icons fly over the HUD and must not catch the pointer input meant for what lies below.
  image->raycastTarget = false;
  root.AddComponent<LootItemDisplay>()->_spriteImage = image;
}

// A card: its background, the picture and the count below.
void BuildBusinessLootItem(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = CardSize;
  engine::Ref<BusinessCardLootItemDisplay> card = root.AddComponent<BusinessCardLootItemDisplay>();
  card->_spriteBg = Parts::Picture(root, "Background", {0, 0}, CardSize, engine::Color::white());
  // Stored in the inherited _spriteImage, so the sprite given at spawn lands here while the
  // background stays as built.
  card->_spriteImage = Parts::Picture(root, "Icon", {0, 12}, {90, 90}, engine::Color::white());
  card->_numText = Parts::Label(root, "Count", {0, -52}, {CardSize.x, 36}, 30, CountColor);
}

void BuildCharacterLootItem(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = CardSize;
  engine::Ref<CharacterCardLootItemDisplay> card = root.AddComponent<CharacterCardLootItemDisplay>();
  // The picture goes into _smallCharacter and _spriteImage is left unset, so the sprite passed at
  // spawn is not applied to this card.
  card->_smallCharacter = Parts::Picture(root, "Character", {0, 12}, {70, 100}, engine::Color::white());
  card->_numText = Parts::Label(root, "Count", {0, -52}, {CardSize.x, 36}, 30, CountColor);
}

}  // namespace

void LootTemplates::Register() {
  engine::Templates::Register(LootItemPath, BuildLootItem);
  engine::Templates::Register(BusinessLootItemPath, BuildBusinessLootItem);
  engine::Templates::Register(CharacterLootItemPath, BuildCharacterLootItem);
}

}  // namespace game
