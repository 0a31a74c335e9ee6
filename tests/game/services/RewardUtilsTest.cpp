/*
 * Follows rewards from award strings and award ids to the player's balance. A string is split by
 * colons into kind, id and amount; an award id stands for weighted entries in the game's config,
 * and a list of ids yields one reward to claim. The tests draw from a shared random source, so
 * those about odds repeat a draw thousands of times and compare shares, while those about claims
 * read the balance before and after.
 */
#include "game/services/RewardUtils.h"

#include <gtest/gtest.h>

#include <map>

#include "game/core/RandomSource.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

class RewardUtilsTest : public testing::ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    // Seeded last, so draws made while the fixture starts cannot shift the sequence a test sees.
    RandomSource::Shared().Seed(7);
  }
  void UnlockCharacter(int id) { user->UnlockUpgradeable(UpgradeableType::Character, id); }
  void LevelBusinessCard(int id, int level) {
    GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(id);
    // A fatal assertion returns only from this helper: it prevents the null dereference, but the
    // calling test carries on.
    ASSERT_NE(card, nullptr);
    card->GalleryBusinessData()->SetBusinessLevel(level);
  }
};

// The fields type, id and amount are compared only when yields is true; the other rows fill them
// with None and zeros.
struct AwardCase {
  const char* award;
  RewardFilter filter;
  bool yields;
  PropType type;
  int id;
  double amount;
};

// For cash, a fourth field of 0 makes the amount seconds of revenue, with the fifth as fallback:
// "1:1:30|60:0:500" gives 500 here because nothing earns. A fourth field of 1 keeps the amount
// flat, so "1:1:40:1" gives 40. Character 302 is locked and comes as itself, while character 1 is
// already owned and turns into 5 cards.
TEST_F(RewardUtilsTest, ParsesAwardStrings) {
  // A fresh player earns nothing per second and holds only character 1 unlocked.
  const AwardCase cases[] = {
      {"1:3:20", RewardFilter::UnlockedCardFilter, true, PropType::Currency, 3, 20},
      {"1:2:5", RewardFilter::UnlockedCardFilter, true, PropType::Currency, 2, 5},
      {"1:1:2.5", RewardFilter::UnlockedCardFilter, true, PropType::Currency, 1, 2.5},
      {"1:1:30|60:0:500", RewardFilter::UnlockedCardFilter, true, PropType::Currency, 1, 500},
      {"1:1:40:1", RewardFilter::NoFilter, true, PropType::Currency, 1, 40},
      {"3:302:1", RewardFilter::UnlockedCardFilter, true, PropType::Character, 302, 1},
      {"3:1:1", RewardFilter::NoFilter, true, PropType::CharacterCard, 1, 5},
      {"4:1:3", RewardFilter::NoFilter, true, PropType::CharacterCard, 1, 3},
      // No card of pool 1 is unlocked, and a pool filters even when asked not to.
      {"2:(1):3", RewardFilter::NoFilter, false, PropType::None, 0, 0},
      {"2:4:3", RewardFilter::UnlockedCardFilter, false, PropType::None, 0, 0},
      {"1:3:(99)", RewardFilter::NoFilter, false, PropType::None, 0, 0},
      {"x:3:20", RewardFilter::NoFilter, false, PropType::None, 0, 0},
      {"1:3:abc", RewardFilter::NoFilter, false, PropType::None, 0, 0},
      {"1", RewardFilter::NoFilter, false, PropType::None, 0, 0},
  };
  for (const AwardCase& c : cases) {
    SCOPED_TRACE(c.award);
    const std::optional<RewardItem> item = RewardUtils::GenerateRewardItem(c.award, c.filter);
    ASSERT_EQ(item.has_value(), c.yields);
    if (!item) {
      continue;
    }
    EXPECT_EQ(item->PropType, c.type);
    EXPECT_EQ(item->RewardId, c.id);
    EXPECT_DOUBLE_EQ(item->AmountAsDouble(), c.amount);
    // Cash is held as a double even when whole, and other kinds are not; AmountAsDouble reads
    // both, so only this check sees the difference.
    EXPECT_EQ(std::holds_alternative<double>(item->RewardAmount), item->IsCashReward());
  }
}

// One bad part spoils the whole string, be it the far end of a range ("1:3:1|nan") or an unused
// fallback ("1:1:30:0:inf"). Counts must fit an int, which rules out 3e9.
TEST_F(RewardUtilsTest, AnAmountThatIsNotAFiniteNumberInItsKindsRangeIsLoggedAndNotGiven) {
  const char* awards[] = {
      "1:3:nan", "1:3:inf", "1:2:-inf", "1:3:3e9", "4:1:1e10", "1:3:1|nan",
      "1:1:nan", "1:1:inf", "1:1:-inf", "1:1:1e300|1e301", "1:1:1|inf", "1:1:30|60:0:nan", "1:1:30:0:inf",
  };
  for (const char* award : awards) {
    SCOPED_TRACE(award);
    EXPECT_FALSE(RewardUtils::GenerateRewardItem(award, RewardFilter::NoFilter));
    EXPECT_TRUE(Logged(award));
    // Nor does the box preview count it.
    RewardItemConfig entry;
    entry.AwardInfo = award;
    std::map<ChanceOfGettingType, double> amounts;
    ChanceOfGettingInfo info;
    RewardUtils::SumChanceOfGetting(entry, amounts, info);
    // A kind missing from the map passes as well as one present with zero.
    for (const auto& [kind, amount] : amounts) {
      EXPECT_EQ(amount, 0) << static_cast<int>(kind);
    }
  }
  // The same strings as an award id credit nothing.
  const int cola = user->Cola();
  const double cash = user->Cash();
  for (int claim = 0; claim < 2; ++claim) {
    RewardInfo info;
    for (const char* award : awards) {
      if (auto item = RewardUtils::GenerateRewardItem(award, RewardFilter::NoFilter)) {
        info.RewardItems.push_back(*item);
      }
    }
    RewardUtils::ClaimReward(info);
  }
  EXPECT_EQ(user->Cola(), cola);
  EXPECT_EQ(user->Cash(), cash);
  // The largest amounts of each kind still are.
  EXPECT_EQ(RewardUtils::GenerateRewardItem("1:3:2147483647", RewardFilter::NoFilter)->AmountAsInt(), 2147483647);
  // A single cash amount may be larger than the ends of a range: 1e300 passes alone,
  // "1:1:1e300|1e301" is refused above, and 1e30|3e38 is accepted.
  EXPECT_DOUBLE_EQ(RewardUtils::GenerateRewardItem("1:1:1e300", RewardFilter::NoFilter)->AmountAsDouble(), 1e300);
  EXPECT_TRUE(RewardUtils::GenerateRewardItem("1:1:1e30|3e38", RewardFilter::NoFilter));
}

TEST_F(RewardUtilsTest, RangesReachBothEnds) {
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) {
    const auto item = RewardUtils::GenerateRewardItem("1:3:1|3", RewardFilter::NoFilter);
    ASSERT_TRUE(item);
    ++seen[item->AmountAsInt()];
  }
  // Checked before the lookups below, because operator[] would insert a missing end and raise the
  // size to 3.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[3], 0);
  for (int i = 0; i < 200; ++i) {
    const double cash = RewardUtils::GenerateRewardItem("1:1:10|20", RewardFilter::NoFilter)->AmountAsDouble();
    EXPECT_GE(cash, 10);
    EXPECT_LE(cash, 20);
  }
}

TEST_F(RewardUtilsTest, CashPerSecondOfRevenueOnceABusinessEarns) {
  Business& lemonade = MapBusiness(1);
  SetCash(1e9);
  ASSERT_TRUE(lemonade.Build());
  UnlockCharacter(lemonade.GetAutoCollectInfo().AutoCollectCharacterId());
  lemonade.UnlockAutoCollect();
  const double revenue = BusinessService::Instance().BusinessesPerSecondRevenue();
  // With no revenue the award would fall back to 500, and the product below would not be tested.
  // The fixed 30, not a range, makes the expected amount exact.
  ASSERT_GT(revenue, 0);
  const auto item = RewardUtils::GenerateRewardItem("1:1:30:0:500", RewardFilter::UnlockedCardFilter);
  ASSERT_TRUE(item);
  EXPECT_DOUBLE_EQ(item->AmountAsDouble(), revenue * 30);
}

TEST_F(RewardUtilsTest, EntriesAreDrawnByWeight) {
  // Award 7 of season 1: cola at weight 100, coins at weight 50.
  int cola = 0;
  // The expected share is 100 / 150, about 4000 colas. One standard deviation of the share is near
  // 0.006, so the tolerance of 0.03 leaves about five.
  constexpr int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    const auto item = RewardUtils::GenerateRewardItemByAwardId(7);
    ASSERT_TRUE(item);
    cola += item->IsColaReward() ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(cola) / draws, 2.0 / 3.0, 0.03);
}

// Levels 1, 2 and 4 weigh in as 1, 1/2 and 1/4, the same ratio as 8, 4 and 2, so doubling a card's
// level halves its chance against the others.
TEST_F(RewardUtilsTest, CardsAreDrawnByInverseLevelAmongUnlockedOnes) {
  LevelBusinessCard(1, 1);
  LevelBusinessCard(2, 2);
  LevelBusinessCard(3, 4);
  std::map<int, int> drawn;
  constexpr int draws = 7000;
  for (int i = 0; i < draws; ++i) {
    int id = -1;
    ASSERT_TRUE(RewardUtils::TryFilterVaildRewardId("1;2;3;4;5", PropType::BusinessCard, id));
    ++drawn[id];
  }
  // Weights 8, 4 and 2 of 14; cards 4 and 5 are locked.
  EXPECT_NEAR(drawn[1] / static_cast<double>(draws), 8.0 / 14, 0.03);
  EXPECT_NEAR(drawn[2] / static_cast<double>(draws), 4.0 / 14, 0.03);
  EXPECT_NEAR(drawn[3] / static_cast<double>(draws), 2.0 / 14, 0.03);
  EXPECT_EQ(drawn.count(4) + drawn.count(5), 0u);

  // Starts at 0 so that the -1 below proves a failed call writes the id itself.
  int id = 0;
  EXPECT_FALSE(RewardUtils::TryFilterVaildRewardId("4;5", PropType::BusinessCard, id));
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(RewardUtils::TryFilterVaildRewardId("", PropType::Currency, id));
  EXPECT_EQ(id, -1);
}

TEST_F(RewardUtilsTest, AwardListsKeepOrderSkipEmptyIdsAndClaimCreditsExactlyTheDraw) {
  EXPECT_EQ(RewardUtils::GetRewardInfoByAwardIdList("", LumoBoxType::GoalBronze), nullptr);
  // 4 is a business card pool with nothing unlocked, 12345 does not exist.
  const auto info = RewardUtils::GetRewardInfoByAwardIdList("2;12345;4;3", LumoBoxType::GoalSilver);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->LumoBoxType, LumoBoxType::GoalSilver);
  ASSERT_EQ(info->RewardItems.size(), 2u);
  EXPECT_TRUE(info->RewardItems[0].IsColaReward());
  EXPECT_EQ(info->RewardItems[1].RewardId, 2);

  // Read after the draw and before the claim. The amounts are already fixed in info, so the
  // expected balance needs no knowledge of the award's range.
  const int cola = user->Cola();
  const int coins = user->Coins();
  RewardUtils::ClaimReward(info);
  EXPECT_EQ(user->Cola(), cola + info->RewardItems[0].AmountAsInt());
  EXPECT_EQ(user->Coins(), coins + info->RewardItems[1].AmountAsInt());
}

// The second draw has to take the first into account although nothing is claimed yet; going by the
// player's unlocked characters alone, both would come out as the character.
TEST_F(RewardUtilsTest, TheSameLockedCharacterTwiceUnlocksThenGivesCards) {
  // Award 9 is character 301, locked.
  const auto info = RewardUtils::GetRewardInfoByAwardIdList("9;9", LumoBoxType::GoalGold);
  ASSERT_EQ(info->RewardItems.size(), 2u);
  EXPECT_EQ(info->RewardItems[0].PropType, PropType::Character);
  EXPECT_EQ(info->RewardItems[1].PropType, PropType::CharacterCard);
  EXPECT_EQ(info->RewardItems[1].AmountAsInt(), 5);
  RewardUtils::ClaimReward(info);
  Character* character = CharacterService::Instance().FindCharacterById(301);
  EXPECT_TRUE(character->IsUnlocked());
  EXPECT_EQ(character->GetNumberOfOwnedCards(), 5);

  // Drawn while locked, claimed after another reward unlocked it: its cards instead.
  const auto late = RewardUtils::GetRewardInfoByAwardIdList("101", LumoBoxType::None);
  ASSERT_EQ(late->RewardItems.size(), 1u);
  ASSERT_EQ(late->RewardItems[0].PropType, PropType::Character);
  // The drawn item still says Character after this, so the claim has to look at the player's state
  // again and credit 5 cards in its place.
  UnlockCharacter(101);
  RewardUtils::ClaimReward(late);
  EXPECT_EQ(CharacterService::Instance().FindCharacterById(101)->GetNumberOfOwnedCards(), 5);
}

// The preview takes upper ends: 50 from cola 30|50, 10 from cards 5|10. The unknown id 12345 adds
// nothing and does not void the rest.
TEST_F(RewardUtilsTest, BoxPreviewSumsTheBestEntryOfEachAward) {
  EXPECT_FALSE(RewardUtils::GetChanceOfGettingInfoByAwardIdList(""));
  // 7: cola 30|50 or coins; 83: character cards 5|10 of pool 11; 86: character 2; 1: cash
  // 30|60 seconds or 10 while nothing earns.
  const auto info = RewardUtils::GetChanceOfGettingInfoByAwardIdList("7;83;86;1;12345");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->MaxNumOfColas, 50);
  EXPECT_EQ(info->MaxNumOfCards, 10);
  EXPECT_DOUBLE_EQ(info->MaxNumOfCash, 10);
  // Characters 2 and 101 are both locked for a new player, yet the preview lists them: unlike a
  // draw from a pool, it does not filter by what is unlocked.
  EXPECT_TRUE(info->ChanceOfGettingCharacterIds.count(2));
  EXPECT_TRUE(info->ChanceOfGettingCharacterIds.count(101));
  EXPECT_EQ(info->ChanceOfGettingCharacterIds.size(), 13u);
}

}  // namespace
}  // namespace game
