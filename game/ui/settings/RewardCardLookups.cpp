/*
 * Answers rarity, colour and town questions from the character service and the current player
 * data, turning a missing character or player into a plain fallback value.
 */
#include "game/ui/settings/RewardCardLookups.h"

#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"

namespace game {

std::optional<ItemRarity> RewardCardLookups::CharacterRarity(int characterId) {
  Character* character = CharacterService::Instance().FindCharacterById(characterId);
  return character != nullptr ? std::optional<ItemRarity>(character->GetItemRarity()) : std::nullopt;
}

engine::Color RewardCardLookups::ColorByRarity(std::optional<ItemRarity> rarity, const engine::Color& common,
                                               const engine::Color& rare, const engine::Color& epic) {
  // A missing rarity becomes None here, so it reaches the default branch together with the
  // unlisted rarities and gives white.
  switch (rarity.value_or(ItemRarity::None)) {
    case ItemRarity::Common: return common;
    case ItemRarity::Rare: return rare;
    case ItemRarity::Epic: return epic;
    default: return engine::Color::white();
  }
}

bool RewardCardLookups::InEventTown() {
  UserData* userData = UIConfigService::CurrentUserData();
  // Every content mode other than Permanent counts as an event town.
  return userData != nullptr && userData->ContentMode() != UserData::Content::Permanent;
}

}  // namespace game
