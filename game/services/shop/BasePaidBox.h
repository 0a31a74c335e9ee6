#pragma once

#include <vector>

#include "game/services/shop/CommonStoreBox.h"

namespace game {

// A box bought with gold coins. Its preview shows the normal award's amounts and at most three
// characters, chosen by how much the player would gain from them.
class BasePaidBox : public CommonStoreBox {
 public:
  static constexpr int HighlyPriorityCharacterCount = 3;

  using CommonStoreBox::CommonStoreBox;

  std::shared_ptr<game::RewardInfo> RewardInfo() override;
  std::optional<game::ChanceOfGettingInfo> ChanceOfGettingInfo() override { return GenerateChanceOfGetting(); }

 private:
  std::optional<game::ChanceOfGettingInfo> GenerateChanceOfGetting();
  std::vector<int> PrioritisedCharacters(const std::set<int>& candidates) const;
};

}  // namespace game
