// The season skip and goal auto-completion over the shipped content, with the season moves the
// game manager hands over played by the player data's ascension.
#include "game/debug/GMHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/RandomSource.h"
#include "game/core/TaskManager.h"
#include "game/economy/BusinessService.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class GMHelperTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    RandomSource::Shared().Seed(7);
    StartTimedServices();
    // The game manager's rule: a season moves on only once it is completed.
    const auto enter = [this](int season) {
      if (user->CurrentUserVariedData()->IsCompletedCurrentSeason()) {
        user->ResetOnAscension(season);
      }
    };
    GMHelper::Moves() = {[this, enter] { enter(Season() + 1); }, enter};
    user->OnAscensionFinished.Add([this] { entered.push_back(Season()); });
  }
  void TearDown() override {
    GMHelper::Moves() = {};
    TimedServicesFixture::TearDown();
  }
  int Season() { return user->CurrentUserVariedData()->ActiveSeasonIndex(); }
  // A goal of the kind and parameter, apart from the season's lists.
  std::unique_ptr<GoalSubItem> Goal(GoalType type, const std::string& parameter) {
    auto goal = std::make_unique<GoalSubItem>(std::make_shared<GoalData>());
    GoalItemConfig config;
    config._goalID = 9000;
    config._goalLib = GoalLib::Easy;
    config._goalType = type;
    config._parameter = parameter;
    goal->SetGoalItemConfig(config);
    return goal;
  }

  GMHelper& gm = GMHelper::Instance();
  std::vector<int> entered;
};

TEST_F(GMHelperTest, ForwardThreeSeasonsAscendsThriceAndBackwardRestoresTheEarlierSeason) {
  ASSERT_EQ(Season(), 1);
  // Each season is left with its goals played and its boss box claimed.
  std::vector<bool> finished;
  user->OnAscensionStarted.Add([&] {
    finished.push_back(GoalService::Instance().GoalAssociateMode().IsReachedBossGoal() &&
                       user->CurrentUserVariedData()->IsCompletedCurrentSeason());
  });
  gm.GoToSeason(4);
  EXPECT_EQ(entered, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(finished, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 4);
  EXPECT_FALSE(TaskManager::IsPaused());

  const int reached = user->CurrentUserVariedData()->ReachedGoalCount();
  gm.GoToSeason(2);
  EXPECT_EQ(Season(), 2);
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 2);
  EXPECT_EQ(entered.back(), 2);
  EXPECT_LE(user->CurrentUserVariedData()->ReachedGoalCount(), reached);  // no goal played on the way
  EXPECT_FALSE(TaskManager::IsPaused());
}

TEST_F(GMHelperTest, TheCurrentSeasonDoesNothingAndATargetPastTheLastStopsThere) {
  gm.GoToSeason(1);
  EXPECT_TRUE(entered.empty());
  gm.GoToSeason(99);
  EXPECT_EQ(Season(), DataManager::Instance().LastSeasonIndex);
  EXPECT_EQ(static_cast<int>(entered.size()), DataManager::Instance().LastSeasonIndex - 1);
}

TEST_F(GMHelperTest, FinishingTheSeasonReachesTheBossGoalAndLeavesTheBoss) {
  gm.FinishCurrentSeason();
  EXPECT_TRUE(GoalService::Instance().GoalAssociateMode().IsReachedBossGoal());
  EXPECT_EQ(Season(), 1);
  EXPECT_FALSE(TaskManager::IsPaused());
}

TEST_F(GMHelperTest, CurrencyGoalsAddWhatTheyAsk) {
  const double cash = user->Cash();
  auto money = Goal(GoalType::MoneyCollection, "");
  EXPECT_TRUE(gm.TryFinishGoalItem(*money));
  EXPECT_DOUBLE_EQ(user->Cash(), cash + money->MaxProgress());

  const int cola = user->Cola();
  auto spend = Goal(GoalType::ColaSpend, "40");
  EXPECT_TRUE(gm.TryFinishGoalItem(*spend));
  EXPECT_EQ(user->Cola(), cola);
  auto collect = Goal(GoalType::ColaCollection, "40");
  EXPECT_TRUE(gm.TryFinishGoalItem(*collect));
  EXPECT_EQ(user->Cola(), cola + 40);

  EXPECT_FALSE(gm.TryFinishGoalItem(*Goal(GoalType::TradeTimes, "1")));
  EXPECT_FALSE(gm.TryFinishGoalItem(*Goal(GoalType::None, "")));
}

TEST_F(GMHelperTest, BuildingBeyondTheCashAddsTheWholePrice) {
  Business* business = BusinessService::Instance().ActiveBusinessesInMap().back();
  ASSERT_FALSE(business->IsBuilt());
  user->CurrentUserVariedData()->SetCash(business->BuildCost() / 2);
  EXPECT_TRUE(gm.TryBuildBusiness(business->BusinessID()));
  EXPECT_TRUE(business->IsBuilt());
  EXPECT_DOUBLE_EQ(user->Cash(), business->BuildCost() / 2);
  EXPECT_FALSE(gm.TryBuildBusiness(-1));
}

// Goals that can never be reached end their loops, logged, instead of running forever.
TEST_F(GMHelperTest, AGoalThatCannotProgressIsLeft) {
  Business* business = BusinessService::Instance().ActiveBusinessesInMap().front();
  ASSERT_TRUE(gm.TryBuildBusiness(business->BusinessID()));
  // Customers past every breakpoint of every business, and more than that asked.
  for (Business* each : BusinessService::Instance().ActiveBusinessesInMap()) {
    for (int i = 0; i < 100 && gm.TryAddCustomerForOneBusiness(each->BusinessID()); ++i) {
    }
  }
  const int beyond = business->CustomerCount() * 1000;
  auto total = Goal(GoalType::TotalCustomerRequirement, std::to_string(beyond));
  EXPECT_FALSE(gm.TryFinishGoalItem(*total));
  // Cards while the gold box is locked and no breakpoint is left to pay any.
  ASSERT_FALSE(user->FeatureSwitcher()->IsGoldBoxUnlocked());
  EXPECT_FALSE(gm.TryFinishGoalItem(*Goal(GoalType::CardCollection, "100000")));
  EXPECT_FALSE(gm.TryFinishGoalItem(*Goal(GoalType::PropPurchase, "1")));
}

TEST_F(GMHelperTest, UpgradesTopUpTheMissingMaterialWithCoins) {
  Business* business = BusinessService::Instance().ActiveBusinessesInMap().front();
  ASSERT_TRUE(gm.TryBuildBusiness(business->BusinessID()));
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(business->BusinessID());
  ASSERT_NE(card, nullptr);
  const int level = card->GetCurrentLevel();
  auto goal = Goal(GoalType::TheBusinessUpgradeRequirement,
                   std::to_string(business->BusinessID()) + "#" + std::to_string(level + 3));
  EXPECT_TRUE(gm.TryFinishGoalItem(*goal));
  EXPECT_EQ(card->GetCurrentLevel(), level + 3);
}

}  // namespace
}  // namespace game
