// Whole seasons played headless by a scripted player over the shipped content: the goal
// service, the reward pipeline, the season goal modes and the boss box end to end.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/RandomSource.h"
#include "game/economy/BusinessService.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/GoalService.h"
#include "tests/game/services/ScriptedPlayer.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

class SeasonPlay : public testing::ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    RandomSource::Shared().Seed(11);
    GoalService::Instance().Initialize();
    player = std::make_unique<testing::ScriptedPlayer>(*user, [this](TimeSpan span) { Run(span); });
  }

  std::unique_ptr<testing::ScriptedPlayer> player;
};

TEST_F(SeasonPlay, TheFirstSeasonEndsWithTheBossBoxAndMovesToTheNext) {
  IGoalAssociate& mode = GoalService::Instance().GoalAssociateMode();
  ASSERT_EQ(mode.GetGoalAssociateType(), GoalAssociateType::BossFight);
  int bossReached = 0;
  mode.OnReachedBossGoal.Add([&] { ++bossReached; });
  const int required = DataManager::Instance().SeasonConfig()->RequireReachGoalCount();
  const int claimed = player->PlayUntilBossGoal(12);
  ASSERT_TRUE(mode.IsReachedBossGoal()) << "claimed " << claimed << " of " << required;
  EXPECT_EQ(user->CurrentUserVariedData()->ReachedGoalCount(), claimed);
  EXPECT_GE(bossReached, 1);

  user->CurrentUserVariedData()->SetIsCompletedCurrentSeason(false);
  ASSERT_NE(player->BeatBossAndClaimBox(), nullptr);
  EXPECT_TRUE(user->CurrentUserVariedData()->IsCompletedCurrentSeason());

  // The season move.
  user->ResetOnAscension(2);
  const auto town = user->CurrentUserVariedData();
  EXPECT_EQ(town->ActiveSeasonIndex(), 2);
  EXPECT_EQ(town->ReachedGoalCount(), 0);
  EXPECT_DOUBLE_EQ(user->Cash(), DataManager::Instance().SeasonConfig()->StartingCash());
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 2);
  EXPECT_TRUE(user->FeatureSwitcher()->IsStoreExchangeGalleryUnlocked());
  EXPECT_FALSE(GoalService::Instance().GoalAssociateMode().IsReachedBossGoal());
  for (const GoalLib lib : {GoalLib::Easy, GoalLib::Medium, GoalLib::Hard}) {
    const GoalSubItem* item = GoalService::Instance().GetGoalSubItemByLib(lib);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GoalItemConfig().GoalID(), DataManager::Instance().FindGoalConfigsByLib(lib)->front().GoalID());
    EXPECT_FALSE(item->GoalData()->HasClaimed());
  }
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    EXPECT_FALSE(business->IsBuilt());
  }
}

TEST_F(SeasonPlay, TheEventTownPaysItsCashThresholdsOneByOne) {
  UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
  EventAssetService::Instance().LoadBundleSync("event_1");
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  auto* mode = dynamic_cast<CashCollectionMode*>(&GoalService::Instance().GoalAssociateMode());
  ASSERT_NE(mode, nullptr);
  EXPECT_FALSE(mode->IsReachedBossGoal());
  const int total = mode->TotalCashRequirementBreakpointCount();
  ASSERT_GT(total, 1);
  EXPECT_FALSE(GoalService::Instance().ActiveGoalSubItems().empty());
  std::vector<std::optional<RewardItem>> reached;
  mode->OnCashRequirementBreakpointReached.Add([&](const std::optional<RewardItem>& reward) { reached.push_back(reward); });

  // The scripted player works the event town's businesses and claims its goals.
  for (int round = 0; round < 4; ++round) {
    player->PlayRound(round);
    player->ClaimReadyGoals();
  }
  const double first = DataManager::Instance().CashRequirementInfos().front().NumOfCashRequirement();
  EXPECT_GE(user->CurrentUserVariedData()->HistoryObtainedCash(), first);
  ASSERT_FALSE(reached.empty());
  // One huge gain passes one threshold at a time; each further gain passes the next.
  while (mode->ReachedCashRequirementBreakpointCount() < total) {
    const auto before = reached.size();
    user->AddCash(1e15);
    ASSERT_EQ(reached.size(), before + 1);
  }
  EXPECT_EQ(static_cast<int>(reached.size()), total);
  // The rewards are the backend event's; no event is held here.
  for (const std::optional<RewardItem>& reward : reached) {
    EXPECT_FALSE(reward.has_value());
  }
  user->AddCash(1e15);
  EXPECT_EQ(static_cast<int>(reached.size()), total);

  // Back and forth: the new mode re-derives the count from the cash history.
  user->SetContentMode(UserData::Content::Permanent);
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  auto* again = dynamic_cast<CashCollectionMode*>(&GoalService::Instance().GoalAssociateMode());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ReachedCashRequirementBreakpointCount(), total);
}

}  // namespace
}  // namespace game
