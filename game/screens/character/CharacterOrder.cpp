/*
 * Ranks two characters through a chain of tests in which the first one that tells them apart
 * decides, and sorts pointer lists by that ranking. Compare takes references and reads both
 * configs at once, so Sort settles null entries before calling it.
 */
#include "game/screens/character/CharacterOrder.h"

#include <algorithm>

#include "game/economy/Character.h"

namespace game {

namespace {
int Sign(int difference) { return (difference > 0) - (difference < 0); }

// -1 when only prev has the trait, 1 when only next has it, 0 when both or neither do.
int FirstWith(bool prev, bool next) { return prev == next ? 0 : (prev ? -1 : 1); }
}  // namespace

int CharacterOrder::Compare(Character& prev, Character& next) {
  const CharacterConfig& a = prev.CharacterConfig();
  const CharacterConfig& b = next.CharacterConfig();
  const int byId = Sign(a.Id() - b.Id());
  if (a.IsMainCharacter() || b.IsMainCharacter()) {
    return a.IsMainCharacter() && b.IsMainCharacter() ? byId : FirstWith(a.IsMainCharacter(), b.IsMainCharacter());
  }
  // The order of this list is the rank: Fight against AllBusiness gives -1 in the first pass. Two
  // characters of the same listed type go by id and never reach the business, unlock or rarity
  // tests.
  for (const InfluenceType type : {InfluenceType::Fight, InfluenceType::AllBusiness}) {
    const bool prevOf = a.InfluenceType() == type;
    const bool nextOf = b.InfluenceType() == type;
    if (prevOf || nextOf) {
      return prevOf && nextOf ? byId : FirstWith(prevOf, nextOf);
    }
  }
  if (const int byBusiness = Sign(a.InfluenceBusinessId() - b.InfluenceBusinessId()); byBusiness != 0) {
    return byBusiness;
  }
  if (const int unlockedFirst = FirstWith(prev.IsUnlocked(), next.IsUnlocked()); unlockedFirst != 0) {
    return unlockedFirst;
  }
  if (const int byRarity = Sign(static_cast<int>(a.GetItemRarity()) - static_cast<int>(b.GetItemRarity())); byRarity != 0) {
    return byRarity;
  }
  return byId;
}

void CharacterOrder::Sort(std::vector<Character*>& characters) {
  std::stable_sort(characters.begin(), characters.end(), [](Character* prev, Character* next) {
    // Two nulls must count as equal, or the strict weak ordering that std::stable_sort requires
    // would break.
    if (prev == nullptr || next == nullptr) {
      return next == nullptr && prev != nullptr;
    }
    return Compare(*prev, *next) < 0;
  });
}

}  // namespace game
