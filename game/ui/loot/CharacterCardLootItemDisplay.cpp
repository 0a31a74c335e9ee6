/*
 * Draws a character's picture and count from character-card data, and ignores other loot data.
 */
#include "game/ui/loot/CharacterCardLootItemDisplay.h"

#include <string>

#include "game/ui/DialogUtils.h"

namespace game {

void CharacterCardLootItemDisplay::RefreshItemDisplay(const LootAmountOrData& amountOrData) {
  const auto* cards = std::get_if<CharacterAmountOrData>(&amountOrData);
  if (cards == nullptr) {
    return;
  }
  if (_smallCharacter) {
    DialogUtils::LoadCharacterImage(*_smallCharacter, cards->_characterId, CharacterScale);
  }
  if (_numText) {
    std::string count = std::to_string(cards->_amount);
    // Puts one 'x' in front of the digits, so 12 becomes "x12".
    _numText->text = count.insert(0, 1, 'x');
  }
}

}  // namespace game
