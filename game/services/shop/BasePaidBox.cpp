/*
 * Picks the award a paid box draws from and builds its preview. The preview takes its amounts from
 * the normal award and narrows the award's characters with PrioritisedCharacters, which sorts them
 * into groups by unlock state, cards still missing and whether a business is theirs to collect.
 * Fill then takes ids from the groups in order of priority until three are chosen.
 */
#include "game/services/shop/BasePaidBox.h"

#include <algorithm>
#include <utility>

#include "game/core/DataManager.h"
#include "game/economy/CharacterService.h"
#include "game/services/RewardUtils.h"

namespace game {
namespace {

// Adds the ids in order, skipping those already there, until the result holds the count.
void Fill(std::vector<int>& result, const std::vector<int>& ids, std::size_t count) {
  for (const int id : ids) {
    if (result.size() >= count) {
      return;
    }
    if (std::find(result.begin(), result.end(), id) == result.end()) {
      result.push_back(id);
    }
  }
}

// A card count equal to the cost is enough: 10 needed and 10 owned gives false. A character at its
// last level, or without upgrade costs, needs none.
bool NeedsCardsForNextLevel(Character& character) {
  if (!character.HasNextLevel()) {
    return false;
  }
  const std::optional<UpgradeCost> costs = character.GetUpgradeCosts();
  return costs && costs->Card() > character.GetNumberOfOwnedCards();
}

}  // namespace

std::shared_ptr<RewardInfo> BasePaidBox::RewardInfo() {
  return RewardUtils::GetRewardInfoByAwardIdList(IsSpecialReward() ? _boxConfig.SpecialAward() : _boxConfig.NormalAward(),
                                                 GetBoxType());
}

// Reads the normal award even when the next opening would draw from the special one.
std::optional<ChanceOfGettingInfo> BasePaidBox::GenerateChanceOfGetting() {
  std::optional<game::ChanceOfGettingInfo> info = RewardUtils::GetChanceOfGettingInfoByAwardIdList(_boxConfig.NormalAward());
  if (!info) {
    return std::nullopt;
  }
  const std::vector<int> chosen = PrioritisedCharacters(info->ChanceOfGettingCharacterIds);
  // The set sorts by id, so the order of priority decides who is chosen but not the order in the
  // preview.
  info->ChanceOfGettingCharacterIds = std::set<int>(chosen.begin(), chosen.end());
  return info;
}

// With s = {5}, a = {9} and b = {2, 4} the result is 5, 9, 2; the 4 finds no room. The candidates
// come in ascending id order, so lower ids win within a group.
std::vector<int> BasePaidBox::PrioritisedCharacters(const std::set<int>& candidates) const {
  // S: locked managers, A: managers short of cards, B: others short of cards, C: the rest,
  // D: locked others (one of them leads when no manager is locked).
  std::vector<int> s, a, b, c, d;
  const CharacterService& characters = CharacterService::Instance();
  const DataManager& data = DataManager::Instance();
  for (const int id : candidates) {
    Character* character = characters.FindCharacterById(id);
    if (!character) {
      continue;
    }
    const CharacterConfig& config = character->CharacterConfig();
    if (config.GetItemRarity() < ItemRarity::Rare) {
      continue;
    }
    if (GetBoxType() == LumoBoxType::StoreGold && config.IsMainCharacter()) {
      continue;
    }
    const bool shortOfCards = NeedsCardsForNextLevel(*character);
    // A locked character without such a business lands in d as well as in b or c; Fill skips it
    // later if it already leads.
    if (data.FindCharacterAutoCollectBusiness(id)) {
      (!character->IsUnlocked() ? s : shortOfCards ? a : c).push_back(id);
    } else {
      (shortOfCards ? b : c).push_back(id);
      if (!character->IsUnlocked()) {
        d.push_back(id);
      }
    }
  }
  constexpr auto count = static_cast<std::size_t>(HighlyPriorityCharacterCount);
  std::vector<int> result;
  Fill(result, s, count);
  if (result.empty() && !d.empty()) {
    result.push_back(d.front());
  }
  // The fight characters only fill places still free, and they do not pass through the filters
  // above.
  const std::vector<int>& fighters = data.GetFightCharacterIdList();
  for (const std::vector<int>* group : {&std::as_const(a), &std::as_const(b), &std::as_const(c), &fighters}) {
    Fill(result, *group, count);
  }
  return result;
}

}  // namespace game
