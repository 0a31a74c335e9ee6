/*
 * Defines a character card and serves it in two ways: typed accessors for code that knows
 * characters, and the IUpgradeableConfig overrides for code that handles any card item. Both read
 * the same fields, so they can't disagree. Fields hands each member to a visitor by reference,
 * under its text key.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/config/IUpgradeableConfig.h"
#include "game/core/config/InfluenceType.h"
#include "game/core/config/SpecialCharacter.h"

namespace game {

// One character card: a manager of one business, of all businesses, or a boss fighter.
struct CharacterConfig : IUpgradeableConfig {
  int ID = 0;
  // The game:: prefix is needed because the accessor SpecialCharacter() hides the enum's name
  // inside this struct; InfluenceType has the same clash.
  game::SpecialCharacter _specialCharacter = game::SpecialCharacter::None;
  ItemRarity _characterRarity = ItemRarity::None;
  int _unlockSeason = 0;
  bool _unlockState = false;
  game::InfluenceType _influenceType = game::InfluenceType::Fight;
  int influenceBusinessId = 0;
  // Entry k is the perk gained on reaching card level k+1.
  std::vector<UpgradePerk> _upgradeBonuses;
  std::string displayName;

  int Id() const { return ID; }
  game::SpecialCharacter SpecialCharacter() const { return _specialCharacter; }
  bool IsMainCharacter() const { return _specialCharacter == game::SpecialCharacter::Main; }
  int UnlockSeason() const { return _unlockSeason; }
  bool AutoUnlocked() const { return _unlockState; }
  game::InfluenceType InfluenceType() const { return _influenceType; }
  int InfluenceBusinessId() const { return influenceBusinessId; }
  const std::string& DisplayName() const { return displayName; }

  const std::vector<UpgradePerk>& GetUpgradeBonuses() const override { return _upgradeBonuses; }
  ItemRarity GetItemRarity() const override { return _characterRarity; }
  // The prop id is the character id itself, so Id() and GetPropId() give the same number.
  int GetPropId() const override { return ID; }

  template <class V>
  void Fields(V& v) {
    // The key is separate text: after renaming a member, keep the string so that data stored under
    // it still matches.
    v("ID", ID);
    v("_specialCharacter", _specialCharacter);
    v("_characterRarity", _characterRarity);
    v("_unlockSeason", _unlockSeason);
    v("_unlockState", _unlockState);
    v("_influenceType", _influenceType);
    v("influenceBusinessId", influenceBusinessId);
    v("_upgradeBonuses", _upgradeBonuses);
    v("displayName", displayName);
  }
};

}  // namespace game
