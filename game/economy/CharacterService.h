#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/economy/Character.h"
#include "game/core/Singleton.h"

namespace game {

// The character roster of the town in play, rebuilt at start-up and on every town switch.
class CharacterService : public Singleton<CharacterService> {
 public:
  // Start-up, after the business service: rebuilds the roster and takes the town switch's slot.
  void Initialize();
  void HandleOnContentChanged() { RefreshCharacters(); }
  void RefreshCharacters();

  Character* FindCharacterById(int id) const;
  // In definition order.
  std::vector<Character*> AllCharacters() const;
  int AllCharacterCount() const { return static_cast<int>(_characters.size()); }
  int ActiveCharacterCount() const;
  // Unlocked characters with a current perk that boost all businesses or this one; never fighters.
  std::vector<Character*> FindCharactersInfluenceTheBusiness(int businessId) const;

 private:
  std::vector<std::unique_ptr<Character>> _characters;
  std::unordered_map<int, Character*> _charactersDictionary;
};

}  // namespace game
