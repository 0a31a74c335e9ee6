/*
 * Holds one character card's saved numbers and offers them through the general upgrade interface,
 * so level and card count change without the caller knowing the card kind.
 */
#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"
#include "game/player/IUpgradeableData.h"

namespace game {

// One character card.
class CharacterData : public GsonObject, public IUpgradeableData {
 public:
  GSON_VALUE(std::int32_t, CharacterID, 0)
  GSON_VALUE(std::int32_t, CharacterLevel, 0)
  GSON_VALUE(std::int32_t, NumOfCharacterCard, 0)

  std::int32_t GetCurrentLevel() override { return CharacterLevel(); }
  std::int32_t GetNumOfCard() override { return NumOfCharacterCard(); }
  void Upgrade() override { SetCharacterLevel(CharacterLevel() + 1); }
  void ChangeNumOfCard(std::int32_t amount) override { SetNumOfCharacterCard(NumOfCharacterCard() + amount); }
  // Sets the level outright instead of adding: 0 becomes 1, but so would 4.
  void Unlock() override { SetCharacterLevel(1); }

  static const GsonSchema& Schema();
};

}  // namespace game
