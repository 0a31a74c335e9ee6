#pragma once

// A simple scripted player for seasons played headless over the running services: it builds,
// fills and automates every map business, upgrades its cards, claims the goals as they become
// ready, and fights the boss for its box. The game's own frames pass the play time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "game/core/DataManager.h"
#include "game/core/TimeSpan.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/player/UserData.h"
#include "game/services/BossService.h"
#include "game/services/GoalService.h"

namespace game::testing {

class ScriptedPlayer {
 public:
  ScriptedPlayer(UserData& user, std::function<void(TimeSpan)> playTime)
      : user_(user), playTime_(std::move(playTime)) {}

  // One round: every map business built, filled with customers and automated; cards upgraded
  // with the cola and cards it earned; a box opened; then some play time.
  void PlayRound(int round) {
    user_.AddCash(std::pow(10.0, 3 + round));
    user_.CurrentUserVariedData()->SetCash(1e300);
    for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
      if (!business->IsBuilt()) {
        business->Build();
      }
      business->AddCustomers(std::max(0, 10 * (round + 1) - business->CustomerCount()), 0);
      const int manager = business->GetAutoCollectInfo().AutoCollectCharacterId();
      user_.UnlockUpgradeable(UpgradeableType::Character, manager);
      business->UnlockAutoCollect();
    }
    user_.AddCola(100);
    user_.SpendCola(10);
    for (GalleryBusiness* card : BusinessService::Instance().UnlockedGalleryBusinesses()) {
      user_.AddCard(UpgradeableType::Business, card->GetUpgradeableId(), 100);
      user_.UpgradeUpgradeable(UpgradeableType::Business, card->GetUpgradeableId());
    }
    for (Character* character : CharacterService::Instance().AllCharacters()) {
      if (character->IsUnlocked()) {
        user_.AddCard(UpgradeableType::Character, character->GetUpgradeableId(), 100);
        user_.UpgradeUpgradeable(UpgradeableType::Character, character->GetUpgradeableId());
      }
    }
    GoalService::Instance().OnBuyProp(1);
    playTime_(TimeSpan::FromSeconds(30));
  }

  // Claims every goal that is ready, as the goal views do, until none is: the number claimed.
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

  // Rounds with their claims until the season's boss goal is reached, at most maxRounds: the
  // number of goals claimed.
  int PlayUntilBossGoal(int maxRounds) {
    int claimed = 0;
    for (int round = 0; round < maxRounds && !GoalService::Instance().GoalAssociateMode().IsReachedBossGoal();
         ++round) {
      PlayRound(round);
      claimed += ClaimReadyGoals();
    }
    return claimed;
  }

  // The fight: two stages cleared, so the box holds the second stage's reward count; the box
  // claimed with a double tap, which pays once. The box shown.
  std::shared_ptr<RewardInfo> BeatBossAndClaimBox() {
    BossService& boss = BossService::Instance();
    const BossFightStageInfo* next = nullptr;
    EXPECT_TRUE(boss.TryCompleteCurrentStage(1000, next));
    EXPECT_TRUE(boss.TryCompleteCurrentStage(1000, next));
    EXPECT_FALSE(boss.TryCompleteCurrentStage(0, next));
    const int coins = user_.Coins();
    std::shared_ptr<RewardInfo> shown;
    std::function<void()> claimBox;
    EXPECT_TRUE(boss.TryClaimReward([&](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
      shown = reward;
      claimBox = std::move(claim);
    }));
    if (!shown || !claimBox) {
      ADD_FAILURE() << "no boss box shown";
      return shown;
    }
    EXPECT_EQ(shown->LumoBoxType, LumoBoxType::Boss);
    EXPECT_EQ(static_cast<int>(shown->RewardItems.size()), boss.BossFightStageInfos()[1].RewardNum());
    claimBox();
    claimBox();
    EXPECT_EQ(boss.CurrentStageIndex(), 0);
    int boxCoins = 0;
    for (const RewardItem& item : shown->RewardItems) {
      boxCoins += item.PropType == PropType::Currency && item.RewardId == 2 ? item.AmountAsInt() : 0;
    }
    EXPECT_EQ(user_.Coins(), coins + boxCoins);
    return shown;
  }

 private:
  UserData& user_;
  std::function<void(TimeSpan)> playTime_;
};

}  // namespace game::testing
