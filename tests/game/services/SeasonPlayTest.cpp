// Whole seasons played headless by a scripted player over the shipped content: the goal
// service, the reward pipeline, the season goal modes and the boss box end to end.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/RandomSource.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/services/BossService.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/GoalService.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game {
namespace {

class SeasonPlay : public testing::ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    RandomSource::Shared().Seed(11);
    GoalService::Instance().Initialize();
  }

  // One round of the scripted player: every map business built, filled with customers and
  // automated; cards upgraded with the cola and cards it earned; a box opened; then some play time.
  void PlayRound(int round) {
    user->AddCash(std::pow(10.0, 3 + round));
    SetCash(1e300);
    for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
      if (!business->IsBuilt()) {
        business->Build();
      }
      business->AddCustomers(std::max(0, 10 * (round + 1) - business->CustomerCount()), 0);
      const int manager = business->GetAutoCollectInfo().AutoCollectCharacterId();
      user->UnlockUpgradeable(UpgradeableType::Character, manager);
      business->UnlockAutoCollect();
    }
    user->AddCola(100);
    user->SpendCola(10);
    for (GalleryBusiness* card : BusinessService::Instance().UnlockedGalleryBusinesses()) {
      user->AddCard(UpgradeableType::Business, card->GetUpgradeableId(), 100);
      user->UpgradeUpgradeable(UpgradeableType::Business, card->GetUpgradeableId());
    }
    for (Character* character : CharacterService::Instance().AllCharacters()) {
      if (character->IsUnlocked()) {
        user->AddCard(UpgradeableType::Character, character->GetUpgradeableId(), 100);
        user->UpgradeUpgradeable(UpgradeableType::Character, character->GetUpgradeableId());
      }
    }
    GoalService::Instance().OnBuyProp(1);
    Run(TimeSpan::FromSeconds(30));
  }

  // Claims every goal that is ready, as the goal views do, until none is.
  int ClaimReadyGoals() {
    int claimed = 0;
    for (bool any = true; any;) {
      any = false;
      for (GoalSubItem* item : GoalService::Instance().ActiveGoalSubItems()) {
        if (item->CanClaimGoal()) {
          GoalService::Instance().TryClaimGoal(
              *item, [](const std::shared_ptr<RewardInfo>&, std::function<void()> claim) { claim(); });
          ++claimed;
          any = true;
          break;
        }
      }
    }
    return claimed;
  }
};

TEST_F(SeasonPlay, TheFirstSeasonEndsWithTheBossBoxAndMovesToTheNext) {
  IGoalAssociate& mode = GoalService::Instance().GoalAssociateMode();
  ASSERT_EQ(mode.GetGoalAssociateType(), GoalAssociateType::BossFight);
  int bossReached = 0;
  mode.OnReachedBossGoal.Add([&] { ++bossReached; });
  const int required = DataManager::Instance().SeasonConfig()->RequireReachGoalCount();
  int claimed = 0;
  for (int round = 0; round < 12 && !mode.IsReachedBossGoal(); ++round) {
    PlayRound(round);
    claimed += ClaimReadyGoals();
  }
  ASSERT_TRUE(mode.IsReachedBossGoal()) << "claimed " << claimed << " of " << required;
  EXPECT_EQ(user->CurrentUserVariedData()->ReachedGoalCount(), claimed);
  EXPECT_GE(bossReached, 1);

  // The fight: two stages cleared, so the box holds the second stage's reward count.
  BossService& boss = BossService::Instance();
  user->CurrentUserVariedData()->SetIsCompletedCurrentSeason(false);
  const BossFightStageInfo* next = nullptr;
  ASSERT_TRUE(boss.TryCompleteCurrentStage(1000, next));
  ASSERT_TRUE(boss.TryCompleteCurrentStage(1000, next));
  EXPECT_FALSE(boss.TryCompleteCurrentStage(0, next));
  const int coins = user->Coins();
  std::shared_ptr<RewardInfo> shown;
  std::function<void()> claimBox;
  EXPECT_TRUE(boss.TryClaimReward([&](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    shown = reward;
    claimBox = std::move(claim);
  }));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->LumoBoxType, LumoBoxType::Boss);
  EXPECT_EQ(static_cast<int>(shown->RewardItems.size()), boss.BossFightStageInfos()[1].RewardNum());
  claimBox();
  claimBox();
  EXPECT_EQ(boss.CurrentStageIndex(), 0);
  EXPECT_TRUE(user->CurrentUserVariedData()->IsCompletedCurrentSeason());
  int boxCoins = 0;
  for (const RewardItem& item : shown->RewardItems) {
    boxCoins += item.PropType == PropType::Currency && item.RewardId == 2 ? item.AmountAsInt() : 0;
  }
  EXPECT_EQ(user->Coins(), coins + boxCoins);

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
    PlayRound(round);
    ClaimReadyGoals();
  }
  const double first = DataManager::Instance().CashRequirementInfos().front().NumOfCashRequirement();
  EXPECT_GE(user->CurrentUserVariedData()->HistoryObtainedCash(), first);
  ASSERT_FALSE(reached.empty());
  ASSERT_TRUE(reached.front().has_value());
  EXPECT_TRUE(reached.front()->IsColaReward());
  // One huge gain passes one threshold at a time; each further gain passes the next.
  while (mode->ReachedCashRequirementBreakpointCount() < total) {
    const auto before = reached.size();
    user->AddCash(1e15);
    ASSERT_EQ(reached.size(), before + 1);
  }
  EXPECT_EQ(static_cast<int>(reached.size()), total);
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
