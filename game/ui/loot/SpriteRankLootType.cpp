/*
 * Splits a currency amount into icons, each carrying part of it. The amount is first divided
 * greedily over the denominations, largest first, then the icon counts are scaled down to the
 * limit while the shares stay whole, so fewer icons carry more each. With ranks 100, 10 and 1, an
 * amount of 237 and a limit of 6, the counts 2, 3 and 7 shrink to 1, 1 and 3, and the icons carry
 * 200, 30, 2, 2 and 3.
 */
#include "game/ui/loot/SpriteRankLootType.h"

#include <algorithm>
#include <cmath>

namespace game {

const std::vector<std::size_t>& SpriteRankLootType::SortedRanks() const {
  if (_sortedRanks.empty()) {
    for (std::size_t i = 0; i < _lootSpriteRanks.size(); ++i) {
      _sortedRanks.push_back(i);
    }
    // Stable, so ranks of equal amount keep their listed order.
    std::stable_sort(_sortedRanks.begin(), _sortedRanks.end(), [this](std::size_t a, std::size_t b) {
      return _lootSpriteRanks[a]._amount > _lootSpriteRanks[b]._amount;
    });
  }
  return _sortedRanks;
}

std::vector<LootSprite> SpriteRankLootType::GetSprites(const LootAmountOrData& amountOrData, double maxSpriteCount) const {
  std::vector<LootSprite> sprites;
  const double* amount = std::get_if<double>(&amountOrData);
  if (amount == nullptr || _lootSpriteRanks.empty()) {
    return sprites;
  }
  std::vector<const LootTypeSpriteRank*> ranks;
  for (const std::size_t index : SortedRanks()) {
    ranks.push_back(&_lootSpriteRanks[index]);
  }
  std::vector<double> counts(ranks.size());
  std::vector<double> shares(ranks.size());
  double remaining = *amount;
  double total = 0;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const double denomination = ranks[i]->_amount;
    // A denomination of zero or less gets no icons, which also avoids dividing by zero.
    counts[i] = denomination > 0 ? std::floor(remaining / denomination) : 0;
    remaining -= counts[i] * denomination;
    shares[i] = counts[i] * denomination;
    total += counts[i];
  }
  if (remaining > 0) {
    // What no denomination could take, such as a fraction, joins the smallest rank's share.
    shares.back() += remaining;
  }
  if (maxSpriteCount < total) {
    for (double& count : counts) {
      // Rounding down keeps the sum within the limit, but can leave a rank with no icons.
      count = std::floor(maxSpriteCount / total * count);
    }
  }
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (counts[i] > 0) {
      const double each = std::floor(shares[i] / counts[i]);
      for (double n = 0; n < counts[i]; ++n) {
        sprites.push_back({ranks[i]->Sprite(), this, each});
      }
      // The last icon takes what rounding each share down left over.
      std::get<double>(sprites.back().share) += shares[i] - each * counts[i];
    } else if (shares[i] > 0 && !sprites.empty()) {
      // A rank without icons passes its share to the last icon of a higher rank.
      std::get<double>(sprites.back().share) += shares[i];
    }
  }
  return sprites;
}

}  // namespace game
