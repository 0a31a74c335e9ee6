#pragma once

#include <vector>

namespace game {

class Character;

// The character gallery's reading order: main characters, boss fighters, managers of all
// businesses (each by id), then managers of one business grouped by its id, unlocked before
// locked and lower rarity first. Characters equal on all of that go by id, so the grid never
// reorders between refreshes.
class CharacterOrder {
 public:
  // Negative when prev comes first, positive when next does; zero only for the same id.
  static int Compare(Character& prev, Character& next);
  // Sorts in place; null entries go last.
  static void Sort(std::vector<Character*>& characters);
};

}  // namespace game
