/*
 * Checks one town's record without a player, services or configuration around it. It covers the
 * lookup of goal slots, what a season reset clears or keeps, and the level and card counts behind
 * the upgrade interface.
 */
#include "game/player/UserVariedData.h"

#include <gtest/gtest.h>

namespace {

using game::DateTime;
using game::GoalLib;
using game::UserVariedData;

// The comparison is between pointers, so the lookup has to return the town's own slot and not a
// copy. A list without a slot gives null, also for a number outside the enum.
TEST(UserVariedData, GoalSlotsByList) {
  UserVariedData town;
  EXPECT_EQ(town.GetGoalDataByLib(GoalLib::Easy), town.EasyGoalData());
  EXPECT_EQ(town.GetGoalDataByLib(GoalLib::Medium), town.MediumGoalData());
  EXPECT_EQ(town.GetGoalDataByLib(GoalLib::Hard), town.HardGoalData());
  EXPECT_EQ(town.GetGoalDataByLib(GoalLib::Non), nullptr);
  EXPECT_EQ(town.GetGoalDataByLib(static_cast<GoalLib>(9)), nullptr);
}

// Each field is first moved away from its default, so that a cleared one can be told from one
// never touched. The free bonus is only partly reset: its time returns to the minimum, but the
// count of 2 remains.
TEST(UserVariedData, SeasonResetKeepsCardsAndCola) {
  UserVariedData town;
  town.ActiveBusinessesData()->push_back(std::make_shared<game::BusinessData>());
  auto card = std::make_shared<game::GalleryBusinessData>();
  card->SetBusinessLevel(3);
  town.GalleryBusinessesData()->push_back(card);
  town.SetCash(900);
  town.SetCola(12);
  town.SetHistoryObtainedCash(5000);
  town.SetReachedGoalCount(6);
  town.EasyGoalData()->SetGoalID(-1);
  town.SetIsCompletedCurrentSeason(true);
  town.FreeBonusData()->SetLastObtainTime(DateTime::FromCivil(2026, 1, 1));
  town.FreeBonusData()->SetObtainTimesOfDay(2);
  town.TradeData()->SetTradeState(game::TradeState::HoldOn);
  town.StoreData()->SetCanClaimGoldBox(true);
  town.StoreData()->StoreGalleryData()->PropsInGallery()->push_back(std::make_shared<game::StoreGalleryPropItemData>());
  town.SetIsFirstStart(false);

  town.ResetOnSeasonChanged();

  EXPECT_TRUE(town.ActiveBusinessesData()->empty());
  EXPECT_EQ(town.Cash(), 0.0);
  EXPECT_EQ(town.ReachedGoalCount(), 0);
  EXPECT_EQ(town.EasyGoalData()->GoalID(), 0);
  EXPECT_FALSE(town.IsCompletedCurrentSeason());
  EXPECT_TRUE(town.FreeBonusData()->LastObtainTime().IsMin());
  EXPECT_EQ(town.FreeBonusData()->ObtainTimesOfDay(), 2);
  EXPECT_EQ(town.TradeData()->TradeState(), game::TradeState::Cooldown);
  EXPECT_TRUE(town.StoreData()->StoreGalleryData()->PropsInGallery()->empty());
  EXPECT_TRUE(town.StoreData()->CanClaimGoldBox());
  EXPECT_EQ(town.GalleryBusinessesData()->at(0)->BusinessLevel(), 3);
  EXPECT_EQ(town.Cola(), 12);
  EXPECT_EQ(town.HistoryObtainedCash(), 5000);
  EXPECT_FALSE(town.IsFirstStart());
}

TEST(UserVariedData, CardRecordsCountLevelsAndCards) {
  game::CharacterData character;
  // Changes go through the interface and are read back from the record. Unlock and Upgrade take
  // the level from 0 to 2, and 5 - 2 leaves 3 cards.
  game::IUpgradeableData& data = character;
  EXPECT_EQ(data.GetCurrentLevel(), 0);
  data.Unlock();
  data.Upgrade();
  data.ChangeNumOfCard(5);
  data.ChangeNumOfCard(-2);
  EXPECT_EQ(character.CharacterLevel(), 2);
  EXPECT_EQ(data.GetNumOfCard(), 3);
}

}  // namespace
