/*
 * Builds one character per definition over its saved record and keeps an owning list with a
 * dictionary of raw pointers beside it. Building a character multiplies its perks into the
 * business cards and the tap power, so a rebuild must start from fresh cards and a reset tap
 * power, or the boosts would count twice. The town switch reaches the rebuild through the slot
 * that Initialize fills.
 */
#include "game/economy/CharacterService.h"

#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"
#include "game/economy/SavedRecordIndex.h"
#include "game/player/UserData.h"

namespace game {

void CharacterService::Initialize() {
  RefreshCharacters();
  UserData::Services().charactersContentChanged = [] { CharacterService::Instance().HandleOnContentChanged(); };
}

void CharacterService::RefreshCharacters() {
  _charactersDictionary.clear();
  _characters.clear();
  // The fighters' perks are applied again below: the tap power starts over with the roster.
  const EconomyContext& context = EconomyContext::Current();
  // Done before the check below, so the tap power also starts over when no roster can be built.
  if (context.resetTapPower) {
    context.resetTapPower();
  }
  if (!context.userData || !context.config) {
    return;
  }
  SavedRecordIndex<CharacterData> records(context.userData->CurrentUserVariedData()->CharactersData(),
                                          &CharacterData::CharacterID, &CharacterData::SetCharacterID);
  for (const CharacterConfig& definition : context.config->CharacterConfigs()) {
    const std::shared_ptr<CharacterData> record = records.Take(definition.Id());
    auto character = std::make_unique<Character>(record, definition);
    // The constructor applies nothing for a locked character, so Unlock adds the first perk
    // exactly once. An already unlocked one had its perks applied in the constructor and is
    // skipped.
    if (definition.AutoUnlocked() && !character->IsUnlocked()) {
      character->Unlock();
    }
    _charactersDictionary[definition.Id()] = character.get();
    _characters.push_back(std::move(character));
  }
}

// Null for an unknown id; the pointer is good until the next roster rebuild.
Character* CharacterService::FindCharacterById(int id) const {
  const auto found = _charactersDictionary.find(id);
  return found == _charactersDictionary.end() ? nullptr : found->second;
}

std::vector<Character*> CharacterService::AllCharacters() const {
  std::vector<Character*> all;
  all.reserve(_characters.size());
  for (const auto& character : _characters) {
    all.push_back(character.get());
  }
  return all;
}

int CharacterService::ActiveCharacterCount() const {
  int count = 0;
  for (const auto& character : _characters) {
    count += character->IsUnlocked() ? 1 : 0;
  }
  return count;
}

std::vector<Character*> CharacterService::FindCharactersInfluenceTheBusiness(int businessId) const {
  std::vector<Character*> found;
  for (const auto& character : _characters) {
    const CharacterConfig& config = character->CharacterConfig();
    // A fighter fails both tests, so it is left out whatever business is asked for.
    const bool influences = config.InfluenceType() == InfluenceType::AllBusiness ||
                            (config.InfluenceType() == InfluenceType::OneBusiness &&
                             config.InfluenceBusinessId() == businessId);
    // An unlocked character whose definition lists no perks has no current bonus and is left out
    // too.
    if (influences && character->IsUnlocked() && !character->CurrentBonuses().empty()) {
      found.push_back(character.get());
    }
  }
  return found;
}

}  // namespace game
