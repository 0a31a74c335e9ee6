/*
 * Checks how levels of business cards and characters turn into profit factors, and what an upgrade
 * or an unlock costs and changes. SetUp only fills the configuration. Each fixture test first puts
 * the owned records into the user data and then calls Start, which builds the cards and the roster
 * from both. After that the tests read factors from the cards and the boss service, where perks of
 * one type multiply and 1 means no effect. The last test calls the multiplying helper directly and
 * needs no fixture.
 */
#include "game/economy/CharacterService.h"

#include <gtest/gtest.h>

#include "game/economy/UpgradeUtils.h"
#include "game/player/IPlayerConfig.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

using testing::EconomyFixture;
using testing::Perk;

// Missing cards cost 3.6 coins each; cola is never missing here.
class CoinPrices : public IPlayerConfig {
 public:
  std::int32_t LastSeasonIndex() override { return 6; }
  void HandleContentChanged() override {}
  void LoadSeasonData() override {}
  double StartingCash() override { return 0; }
  // The price is fractional and the purchase rounds it up to whole coins: 1 missing card gives 3.6
  // and costs 4, 2 give 7.2 and cost 8.
  float MissingCardEqualsCoinAmount(ItemRarity, std::int32_t count, UpgradeableType) override {
    return 3.6f * static_cast<float>(count);
  }
  float MissingColaEqualsCoinAmount(std::int32_t) override { return 0; }
};

class CharacterServiceTest : public EconomyFixture {
 protected:
  void SetUp() override {
    // The base must run first, since it creates the user and points the economy context at config.
    // The tables below are filled before Start, which reads them.
    EconomyFixture::SetUp();
    IPlayerConfig::SetCurrent(&prices);
    BusinessConfig card = testing::WorkedBusiness(1);
    // Perks are listed in level order, and a card at level n has the first n of them. Level 3
    // gives revenue 2 * 3 = 6 and speed 1.5; level 4 raises speed to 1.5 * 2 = 3.
    card.upgradeBonuses = {Perk(BonusType::RevenueProfit, 2), Perk(BonusType::SpeedProfit, 1.5),
                           Perk(BonusType::RevenueProfit, 3), Perk(BonusType::SpeedProfit, 2)};
    config.businesses = {card, testing::WorkedBusiness(2)};
    config.season = {testing::WorkedSeasonEntry(1), testing::WorkedSeasonEntry(2)};
    // A card at level n pays entry n - 1 for its next level. Level 1 needs 1 card and no cola,
    // level 3 needs 10 cards and 4 cola.
    config.costs = {{1, 0, 0}, {5, 2, 0}, {10, 4, 0}};
    // Characters 100, 102 and 103 start unlocked through the last argument. Character 101 stays
    // locked until a test adds a record for it or calls Unlock.
    config.characters = {
        testing::Manager(100, InfluenceType::AllBusiness, 0, {Perk(BonusType::RevenueProfit, 1.5)}, true),
        testing::Manager(101, InfluenceType::OneBusiness, 2, {Perk(BonusType::SpeedProfit, 2)}),
        testing::Manager(102, InfluenceType::Fight, 0,
                         {Perk(BonusType::TapPowerProfit, 2), Perk(BonusType::TapPowerProfit, 3)}, true),
        testing::Manager(103, InfluenceType::Fight, 0, {Perk(BonusType::RevenueProfit, 5)}, true),
    };
  }
  void TearDown() override {
    // The current config points at a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    IPlayerConfig::SetCurrent(nullptr);
    EconomyFixture::TearDown();
  }
  // The lookup result is dereferenced at once, so Start must have run and the id must be in the
  // configuration. The same holds for Roster.
  GalleryBusiness& Card(int id) { return *BusinessService::Instance().FindBusinessInGalleryById(id); }
  Character& Roster(int id) { return *CharacterService::Instance().FindCharacterById(id); }

  CoinPrices prices;
};

TEST_F(CharacterServiceTest, AReachedCardFoldsItsPerksByMultiplying) {
  auto record = std::make_shared<GalleryBusinessData>();
  record->SetBusinessID(1);
  record->SetBusinessLevel(3);
  // The record has to be in the user data before Start, because the card takes its level 3 from
  // it.
  user->CurrentUserVariedData()->GalleryBusinessesData()->push_back(record);
  Start();
  GalleryBusiness& card = Card(1);
  EXPECT_DOUBLE_EQ(card.GetRevenueProfit(BonusSource::FromBusinessUpgrade, BonusType::RevenueProfit), 6);
  // The fourth perk, speed x2, belongs to level 4 and must not count yet.
  EXPECT_DOUBLE_EQ(card.GetRevenueProfit(BonusSource::FromBusinessUpgrade, BonusType::SpeedProfit), 1.5);
  // The card's own factor leaves out manager 100: with his x1.5 it would read 9.
  EXPECT_DOUBLE_EQ(card.GetBonusByType(BonusType::RevenueProfit), 6);
  // A type without a perk gives the neutral factor 1, so callers can multiply by it without a
  // check.
  EXPECT_DOUBLE_EQ(card.GetBonusByType(BonusType::TapPowerProfit), 1);
  ASSERT_TRUE(card.GetUpgradeCosts().has_value());
  EXPECT_EQ(card.GetUpgradeCosts()->Card(), 10);  // entry 2
  EXPECT_TRUE(card.HasNextLevel());
  // Unbuilt: one customer's worth, with the manager's x1.5.
  EXPECT_DOUBLE_EQ(card.ProductionRevenue(), 10 * 6 * 1.5);
  // A speed factor divides the time: 60 s at x1.5 takes 40 s.
  EXPECT_DOUBLE_EQ(card.Duration(), 60 / 1.5);
}

TEST_F(CharacterServiceTest, ManagersBoostTheirBusinessesAndFightersTheTapPower) {
  auto record = std::make_shared<CharacterData>();
  // Character 101 is not unlocked by the configuration, so this record at level 1 is what makes
  // his speed perk count.
  record->SetCharacterID(101);
  record->SetCharacterLevel(1);
  user->CurrentUserVariedData()->CharactersData()->push_back(record);
  Start();
  // Manager 100 influences all businesses, so his x1.5 shows up on both cards.
  for (int id : {1, 2}) {
    EXPECT_DOUBLE_EQ(Card(id).GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::RevenueProfit), 1.5);
  }
  // Character 101 is tied to business 2, which leaves business 1 at the neutral 1.
  EXPECT_DOUBLE_EQ(Card(1).GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::SpeedProfit), 1);
  EXPECT_DOUBLE_EQ(Card(2).GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::SpeedProfit), 2);
  // Fighter 102 at level 1 gives x2; fighter 103's revenue perk boosts nothing.
  EXPECT_DOUBLE_EQ(BossService::Instance().TapPower(), 2);
  CharacterService& roster = CharacterService::Instance();
  EXPECT_EQ(roster.AllCharacterCount(), 4);
  // Three characters are unlocked by configuration and 101 by his record.
  EXPECT_EQ(roster.ActiveCharacterCount(), 4);
  const auto influencing = roster.FindCharactersInfluenceTheBusiness(2);
  // The fighters are not among the influencing characters, and the result keeps the order of the
  // configuration.
  ASSERT_EQ(influencing.size(), 2u);
  EXPECT_EQ(influencing[0]->GetUpgradeableId(), 100);
  EXPECT_EQ(influencing[1]->GetUpgradeableId(), 101);
  EXPECT_EQ(roster.FindCharactersInfluenceTheBusiness(1).size(), 1u);
}

TEST_F(CharacterServiceTest, TheTapPowerStartsOverWithEveryRosterRebuild) {
  Start();
  EXPECT_DOUBLE_EQ(BossService::Instance().TapPower(), 2);
  // Fighter 102 applies his x2 again on a rebuild. If the old tap power were kept as the starting
  // value, it would read at least 4 instead of 2.
  UserData::Services().charactersContentChanged();
  CharacterService::Instance().RefreshCharacters();
  EXPECT_DOUBLE_EQ(BossService::Instance().TapPower(), 2);
}

TEST_F(CharacterServiceTest, UpgradeSpendsCoinsForMissingCardsAndAppliesTheNextPerk) {
  auto record = std::make_shared<GalleryBusinessData>();
  record->SetBusinessID(1);
  record->SetBusinessLevel(3);
  // Level 3 asks for 10 cards and 4 cola. With 8 cards owned 2 are missing, while the cola is met
  // exactly.
  record->SetNumOfBusinessCard(8);
  user->CurrentUserVariedData()->GalleryBusinessesData()->push_back(record);
  user->CurrentUserVariedData()->SetCola(4);
  user->SetCoins(8);
  Start();
  std::vector<int> upgraded;
  // Collects the ids so that the test can tell one notification from none or several.
  EconomyContext::Current().onUpgradeableUpgraded = [&](IUpgradeable& item) {
    upgraded.push_back(item.GetUpgradeableId());
  };
  GalleryBusiness& card = Card(1);
  // 2 missing cards are worth 7.2 coins: 8 coins are spent, the cola and the 8 cards.
  user->UpgradeUpgradeable(UpgradeableType::Business, 1);
  EXPECT_EQ(card.GetCurrentLevel(), 4);
  EXPECT_EQ(user->Coins(), 0);
  EXPECT_EQ(user->Cola(), 0);
  EXPECT_EQ(card.GetNumberOfOwnedCards(), 0);
  EXPECT_EQ(upgraded, std::vector<int>{1});
  ASSERT_TRUE(card.GetUpgradingBonusInfo().has_value());
  EXPECT_EQ(card.GetUpgradingBonusInfo()->BonusType, BonusType::SpeedProfit);
  // The old amount is the speed factor reached before the upgrade, while the next level's figure
  // is the new perk alone. Their product, 1.5 * 2 = 3, is the card's factor afterwards.
  EXPECT_DOUBLE_EQ(card.GetUpgradingBonusInfo()->OldBonusAmount, 1.5);
  EXPECT_DOUBLE_EQ(card.GetUpgradingBonusInfo()->NextLevelProfit, 2);
  EXPECT_EQ(card.GetUpgradingBonusInfo()->InfluenceBusinessId, 1);
  EXPECT_DOUBLE_EQ(card.GetRevenueProfit(BonusSource::FromBusinessUpgrade, BonusType::SpeedProfit), 3);
  EXPECT_DOUBLE_EQ(card.GetBonusByType(BonusType::SpeedProfit), 3);
  // At the top level the upgrade fails and says why.
  EXPECT_FALSE(card.HasNextLevel());
  EXPECT_FALSE(card.Upgrade());
  EXPECT_TRUE(Logged("NoNextLevel"));
}

TEST_F(CharacterServiceTest, UpgradeRefusesLockedAndUnaffordableItems) {
  auto record = std::make_shared<GalleryBusinessData>();
  record->SetBusinessID(1);
  record->SetBusinessLevel(1);
  user->CurrentUserVariedData()->GalleryBusinessesData()->push_back(record);
  Start();
  // Card 2 has no record in the user data and therefore counts as locked.
  EXPECT_FALSE(Card(2).Upgrade());
  EXPECT_TRUE(Logged("Locked"));
  user->SetCoins(3);  // 1 missing card is worth 3.6 coins: 4 needed
  EXPECT_FALSE(Card(1).Upgrade());
  // A refused upgrade must leave both the level and the coins as they were.
  EXPECT_EQ(Card(1).GetCurrentLevel(), 1);
  EXPECT_EQ(user->Coins(), 3);
}

TEST_F(CharacterServiceTest, UnlockAppliesTheFirstPerkOnce) {
  Start();
  Character& manager = Roster(101);
  EXPECT_FALSE(manager.IsUnlocked());
  // A locked character offers no next level and no costs; it has to be unlocked first.
  EXPECT_FALSE(manager.HasNextLevel());
  EXPECT_FALSE(manager.GetUpgradeCosts().has_value());
  EXPECT_TRUE(manager.Unlock());
  // The second call reports false and must not apply the perk again, or the speed factor below
  // would be 4.
  EXPECT_FALSE(manager.Unlock());
  EXPECT_DOUBLE_EQ(Card(2).GetRevenueProfit(BonusSource::FromCharacterUpgrade, BonusType::SpeedProfit), 2);
}

TEST(UpgradeUtils, UpgradePerkSumMultipliesOneType) {
  const std::vector<UpgradePerk> perks = {Perk(BonusType::RevenueProfit, 2), Perk(BonusType::SpeedProfit, 5),
                                          Perk(BonusType::RevenueProfit, 1.5)};
  const std::vector<UpgradePerk> none;
  // 2 * 1.5 = 3; the speed perk in between is skipped.
  EXPECT_DOUBLE_EQ(UpgradeUtils::UpgradePerkSum(&perks, BonusType::RevenueProfit), 3);
  EXPECT_DOUBLE_EQ(UpgradeUtils::UpgradePerkSum(&perks, BonusType::TapPowerProfit), 1);
  // An empty list and a null pointer both give the empty product, 1.
  EXPECT_DOUBLE_EQ(UpgradeUtils::UpgradePerkSum(&none, BonusType::RevenueProfit), 1);
  EXPECT_DOUBLE_EQ(UpgradeUtils::UpgradePerkSum(nullptr, BonusType::RevenueProfit), 1);
}

}  // namespace
}  // namespace game
