#include "game/ui/loot/SpriteRankLootType.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/loot/CurrencyLootType.h"

namespace game {
namespace {

CurrencyLootType Ranks(std::vector<double> amounts) {
  CurrencyLootType kind;
  for (const double amount : amounts) {
    LootTypeSpriteRank rank;
    rank._amount = amount;
    kind._lootSpriteRanks.push_back(rank);
  }
  return kind;
}

std::vector<double> Shares(const std::vector<LootSprite>& sprites) {
  std::vector<double> shares;
  for (const LootSprite& sprite : sprites) {
    shares.push_back(std::get<double>(sprite.share));
  }
  return shares;
}

std::vector<double> Repeat(int count, double share) { return std::vector<double>(static_cast<std::size_t>(count), share); }

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SpriteRankLootType, AnAmountFliesInDenominationsLargestFirst) {
  struct Case {
    std::vector<double> ranks;
    double amount;
    double maxSprites;
    std::vector<double> shares;
  };
  const Case cases[] = {
      {{1000, 100, 10}, 2350, 30, Join(Join(Repeat(2, 1000), Repeat(3, 100)), Repeat(5, 10))},
      {{10, 1000, 100}, 2350, 30, Join(Join(Repeat(2, 1000), Repeat(3, 100)), Repeat(5, 10))},  // any rank order
      // The remainder 4 joins the smallest rank's share (34); what its floors leave goes to the last icon.
      {{100, 10}, 1234, 50, Join(Repeat(12, 100), {11, 11, 12})},
      // 15 icons over a cap of 5: counts floor(5/15 x 12) = 4 and floor(5/15 x 3) = 1.
      {{100, 10}, 1234, 5, Join(Repeat(4, 300), {34})},
      // Too small for the smallest denomination: no icon.
      {{100, 10}, 7, 30, {}},
  };
  for (const Case& c : cases) {
    const CurrencyLootType kind = Ranks(c.ranks);
    const std::vector<LootSprite> sprites = kind.GetSprites(c.amount, c.maxSprites);
    EXPECT_EQ(Shares(sprites), c.shares) << c.amount << " at most " << c.maxSprites;
    for (const LootSprite& sprite : sprites) {
      EXPECT_EQ(sprite.lootType, &kind);
    }
  }
}

TEST(SpriteRankLootType, CardsOrNoRanksGiveNoIcon) {
  EXPECT_TRUE(Ranks({}).GetSprites(500.0, 10).empty());
  EXPECT_TRUE(Ranks({10}).GetSprites(BusinessCardAmountOrData{3, 1}, 10).empty());
}

}  // namespace
}  // namespace game
