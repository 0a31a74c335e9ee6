#pragma once

#include <set>

namespace game {

// A box preview: the largest amounts the box can give and the characters it may give.
struct ChanceOfGettingInfo {
  int MaxNumOfCards = 0;
  int MaxNumOfColas = 0;
  double MaxNumOfCash = 0;
  std::set<int> ChanceOfGettingCharacterIds;
};

}  // namespace game
