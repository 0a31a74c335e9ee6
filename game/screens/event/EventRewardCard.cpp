/*
 * Colours and scales a reward card by the kind of its item, and builds the template that such
 * cards are cloned from. Setup can run again on the same card, as it overwrites colours and scale.
 * The two clone methods belong together: one copies the image refs, the other turns them towards
 * the clone's own images.
 */
#include "game/screens/event/EventRewardCard.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Character.h"
#include "game/services/event/EventService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/UIColorSetting.h"

namespace game {
namespace {

// The rarity colours (common, rare, epic) and the business light of a skin without them.
constexpr engine::Color RarityColors[] = {{0.55f, 0.7f, 0.85f, 1.0f}, {0.55f, 0.4f, 0.85f, 1.0f}, {0.95f, 0.6f, 0.15f, 1.0f}};
constexpr engine::Color BusinessLight{0.4f, 0.75f, 1.0f, 0.6f};
// These ids only matter in Setup's fallback colours, when there is no colour setting.
constexpr int CoinsId = 2;
constexpr int ColaId = 3;

}  // namespace

// Picks a background and a glow, then applies them with the scale. A business card keeps the two
// defaults, a character takes its rarity's colour, and other items are coloured by reward id. Icon
// and lock are not touched.
void EventRewardCard::Setup(const RewardItem& item, float scale) {
  const auto colors = UIConfigService::Instance().ColorSetting();
  engine::Color back = RarityColors[0];
  engine::Color glow = BusinessLight;
  if (item.PropType == PropType::Character || item.PropType == PropType::CharacterCard) {
    Character* character = EventService::Instance().FindAssociateCharacterReward(item.RewardId);
    // An unknown character leaves the card entirely as it was, scale included.
    if (!character) {
      return;
    }
    // Rarity counts from 1 and the table from 0, so 1 gives index 0 and 3 gives index 2; the clamp
    // keeps values outside that range within the three colours, 5 also giving 2.
    const int rarity = std::clamp(static_cast<int>(character->CharacterConfig().GetItemRarity()) - 1, 0, 2);
    back = RarityColors[rarity];
    glow = {back.r, back.g, back.b, 0.6f};
  } else if (item.PropType != PropType::BusinessCard) {
    back = colors ? colors->GetEventRewardCardBgColor(item.RewardId)
                  : (item.RewardId == CoinsId ? engine::Color{0.95f, 0.75f, 0.2f, 1.0f}
                     : item.RewardId == ColaId ? engine::Color{0.6f, 0.3f, 0.15f, 1.0f}
                                               : engine::Color{0.35f, 0.7f, 0.3f, 1.0f});
    glow = {back.r, back.g, back.b, 0.6f};
  }
  if (background) {
    background->color = back;
  }
  if (light) {
    light->color = glow;
  }
  engine::Transform::Of(sceneObject())->SetLocalScale({scale, scale, scale});
}

// The refs copied here still point at the original's images until MapReferences exchanges them. A
// new image member has to be added in both methods, or a clone would go on recolouring the
// original.
void EventRewardCard::CopyStateFrom(const engine::Component& original) {
  engine::CopyMembers(*this, original, &EventRewardCard::background, &EventRewardCard::icon, &EventRewardCard::light,
                      &EventRewardCard::lockItem, &EventRewardCard::lockLight);
}

void EventRewardCard::MapReferences(const engine::CloneMap& copies) {
  background = copies.Map(background);
  icon = copies.Map(icon);
  light = copies.Map(light);
  lockItem = copies.Map(lockItem);
  lockLight = copies.Map(lockLight);
}

void EventRewardCard::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<engine::SceneObject> object(&root);
  engine::RectTransform::Of(root)->sizeDelta = {200, 240};
  engine::Ref<EventRewardCard> card = root.AddComponent<EventRewardCard>();
  // The light is 40 larger than the background both ways, so it shows as a rim around the card.
  card->light = ViewBuilder::Picture(*object, "Light", {0, 0}, {240, 280}, BusinessLight);
  card->background = ViewBuilder::Picture(*object, "Background", {0, 0}, {200, 240}, RarityColors[0]);
  card->icon = ViewBuilder::Picture(*object, "Icon", {0, 10}, {140, 140}, {1, 1, 1, 0.85f});
  engine::Ref<engine::SceneObject> lockGroup = ViewBuilder::Child(*object, "LockGroup", {0, -80}, {80, 80});
  card->lockLight = ViewBuilder::Picture(*lockGroup, "LockLight", {0, 0}, {120, 120}, {1, 0.95f, 0.5f, 0.8f});
  // Built inactive, so the lock starts without its glow.
  card->lockLight->sceneObject().SetActive(false);
  card->lockItem = ViewBuilder::Picture(*lockGroup, "Lock", {0, 0}, {64, 64}, {0.4f, 0.4f, 0.45f, 1.0f});
}

}  // namespace game
