/*
 * Tests the shop from end to end: creating boxes behind their feature flags, paying for and
 * opening them, coin exchanges, store purchases and the state kept per town. A paid box goes
 * through two steps, PurchaseStoreBox and then TryClaimLumoBox, which hands the reward and a claim
 * function to the caller; the box counts as opened once that function runs. Box references are
 * fetched again after a restart or a town switch, since the shop then builds its boxes anew. The
 * coin figures start from the 1000 set by the fixture.
 */
#include "game/services/shop/ShopService.h"

#include <gtest/gtest.h>

#include "game/core/RandomSource.h"
#include "game/services/RewardUtils.h"
#include "game/services/shop/LumoBoxTypeMethod.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class ShopServiceTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    const auto features = user->FeatureSwitcher();
    // The features are unlocked before the services start, so the shop sees them open from the
    // beginning.
    features->SetIsFreeBoxUnlocked(true);
    features->SetIsGoldBoxUnlocked(true);
    features->SetIsLegendaryBoxUnlocked(true);
    StartTimedServices();
    user->SetCoins(1000);
  }
  static ShopService& Shop() { return ShopService::Instance(); }
  std::shared_ptr<StoreData> Store() { return user->CurrentUserVariedData()->StoreData(); }
  // Claims the way a view does, tapping twice.
  std::shared_ptr<RewardInfo> ClaimTwice(CommonStoreBox& box) {
    std::shared_ptr<RewardInfo> shown;
    std::function<void()> claim;
    // The action only stores what it is given, so the claim runs after TryClaimLumoBox has
    // returned, as it would when a player taps later. If the claim is refused the action is not
    // run, and shown stays null.
    EXPECT_TRUE(Shop().TryClaimLumoBox(box, [&](const std::shared_ptr<RewardInfo>& reward, std::function<void()> action) {
      shown = reward;
      claim = std::move(action);
    }));
    if (claim) {
      claim();
      // The second tap must have no effect; the tests rely on this when they count openings.
      claim();
    }
    return shown;
  }
};

TEST_F(ShopServiceTest, BoxesComeOnceTheirFeatureIsUnlocked) {
  EXPECT_NE(Shop().CreateGoldBoxIfNotExist(), nullptr);
  // The same pointer twice: the shop keeps the box it created, and callers may compare boxes by
  // address.
  EXPECT_EQ(Shop().CreateGoldBoxIfNotExist(), Shop().CreateGoldBoxIfNotExist());
  user->FeatureSwitcher()->SetIsLegendaryBoxUnlocked(false);
  // Locking one box type hides that box and leaves the others alone, as the gold box below shows.
  EXPECT_EQ(Shop().CreateLegendaryBoxIfNotExist(), nullptr);
  // Not a type the store sells, so no box is made for it.
  EXPECT_EQ(Shop().GenerateStoreBox(LumoBoxType::Boss), nullptr);
  EXPECT_EQ(Shop().CreateGoldBoxIfNotExist()->GetCoinsCost(), 70);
  user->FeatureSwitcher()->SetIsLegendaryBoxUnlocked(true);
  EXPECT_EQ(Shop().CreateLegendaryBoxIfNotExist()->GetCoinsCost(), 450);
}

TEST_F(ShopServiceTest, APaidBoxIsChargedOnceUntilItIsOpened) {
  GoldBox& gold = *Shop().CreateGoldBoxIfNotExist();
  ASSERT_TRUE(Shop().PurchaseStoreBox(gold));
  EXPECT_EQ(user->Coins(), 930);
  EXPECT_TRUE(gold.CanClaim());
  // Bought and not opened: never charged again.
  EXPECT_FALSE(Shop().PurchaseStoreBox(gold));
  // Still 1000 - 70: the refused second purchase took nothing.
  EXPECT_EQ(user->Coins(), 930);
  EXPECT_TRUE(Logged("waits to be opened"));
  int opened = 0;
  Shop().OnStoreBoxOpened.Add([&](CommonStoreBox& box) {
    EXPECT_EQ(&box, &gold);
    ++opened;
  });
  ASSERT_NE(ClaimTwice(gold), nullptr);
  // One opening although the claim ran twice.
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(gold.CanClaim());
  // Opening used up the purchase, so the box can be bought again, and 930 - 70 leaves 860.
  EXPECT_TRUE(Shop().PurchaseStoreBox(gold));
  EXPECT_EQ(user->Coins(), 860);
}

TEST_F(ShopServiceTest, TheFirstGoldBoxGivesTheSpecialAwardAndItsPreviewTheNormalOne) {
  GoldBox& gold = *Shop().CreateGoldBoxIfNotExist();
  const BoxConfig& config = gold.BoxConfig();
  // Gives the number of items a given award list yields from seed 5. Claims to be compared with it
  // are seeded with 5 as well, after the purchase, so that nothing drawn while buying can shift
  // the result.
  const auto drawnFrom = [&](const std::string& awards) {
    RandomSource::Shared().Seed(5);
    return RewardUtils::GetRewardInfoByAwardIdList(awards, LumoBoxType::StoreGold)->RewardItems.size();
  };
  ASSERT_TRUE(Shop().PurchaseStoreBox(gold));
  RandomSource::Shared().Seed(5);
  const auto first = ClaimTwice(gold);
  EXPECT_EQ(first->RewardItems.size(), drawnFrom(config.SpecialAward()));
  EXPECT_EQ(first->LumoBoxType, LumoBoxType::StoreGold);
  // The flag falls with the first claim, and from then on the gold box draws from its normal
  // award.
  EXPECT_FALSE(Store()->IsFirstOpenGoldBox());
  ASSERT_TRUE(Shop().PurchaseStoreBox(gold));
  RandomSource::Shared().Seed(5);
  EXPECT_EQ(ClaimTwice(gold)->RewardItems.size(), drawnFrom(config.NormalAward()));
  const auto preview = gold.ChanceOfGettingInfo();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->MaxNumOfColas, RewardUtils::GetChanceOfGettingInfoByAwardIdList(config.NormalAward())->MaxNumOfColas);
  EXPECT_LE(preview->ChanceOfGettingCharacterIds.size(), 3u);
}

TEST_F(ShopServiceTest, ClaimsThatAreRefused) {
  FreeBox& free = *Shop().CreateFreeBoxIfNotExist();
  GoldBox& gold = *Shop().CreateGoldBoxIfNotExist();
  const auto confirm = [](const std::shared_ptr<RewardInfo>&, std::function<void()> claim) { claim(); };
  // Not bought yet.
  EXPECT_FALSE(Shop().TryClaimLumoBox(gold, confirm));
  // Without an action nothing is claimed.
  ASSERT_TRUE(Shop().PurchaseStoreBox(gold));
  EXPECT_FALSE(Shop().TryClaimLumoBox(gold, nullptr));
  EXPECT_TRUE(Logged("needs an action"));
  // The refusal must cost nothing: the box stays paid for and its first opening is still to come.
  EXPECT_TRUE(gold.CanClaim());
  EXPECT_TRUE(Store()->IsFirstOpenGoldBox());
  // A box the service does not hold.
  GoldBox stranger(gold.BoxConfig());
  // It has the same configuration as the shop's gold box, which is paid for at this point, and is
  // refused all the same.
  EXPECT_FALSE(Shop().TryClaimLumoBox(stranger, confirm));
  EXPECT_TRUE(Logged("Claiming not exist store box!!!"));
  // The free box: buying spends nothing and sets no flag; opened, it waits its countdown.
  EXPECT_TRUE(Shop().PurchaseStoreBox(free));
  // The 70 missing coins went to the gold box above; the free box reports a successful purchase
  // without a charge.
  EXPECT_EQ(user->Coins(), 930);
  EXPECT_FALSE(Store()->CanClaimLegendaryBox());
  EXPECT_TRUE(Shop().TryClaimLumoBox(free, confirm));
  EXPECT_FALSE(Store()->IsFirstOpenFreeBox());
  // The claim just made started the countdown, so the same box is refused at once.
  EXPECT_FALSE(Shop().TryClaimLumoBox(free, confirm));
}

TEST_F(ShopServiceTest, PropPurchaseGoalsCountTheClaimedBoxAndTheGoalsAreRetested) {
  GoldBox& gold = *Shop().CreateGoldBoxIfNotExist();
  int retested = 0;
  // Listens to the goals active now, before buying, so the count covers both the purchase and the
  // claim. The test asks for at least one signal and does not fix a number.
  for (GoalSubItem* item : GoalService::Instance().ActiveGoalSubItems()) {
    item->OnGoalStateChanged.Add([&](GoalSubItem&, GoalSubItemState) { ++retested; });
  }
  ASSERT_TRUE(Shop().PurchaseStoreBox(gold));
  ClaimTwice(gold);
  EXPECT_GT(retested, 0);
}

TEST_F(ShopServiceTest, CoinExchanges) {
  const ColaConsumable colas = remote.bonus_config->main_map->buy_colas.front();
  const int cola = user->Cola();
  EXPECT_TRUE(Shop().BuyColas(colas));
  EXPECT_EQ(user->Coins(), 1000 - colas.need_coins);
  EXPECT_EQ(user->Cola(), cola + colas.reward_colas);
  // One coin short: the exchange is refused and the balance stays as it was.
  user->SetCoins(colas.need_coins - 1);
  EXPECT_FALSE(Shop().BuyColas(colas));
  EXPECT_EQ(user->Coins(), colas.need_coins - 1);
  TimeSkipConsumable skip = remote.bonus_config->time_skip.front();
  // Changes a copy, so the configuration keeps its price. The purchase above was paid from 1000
  // coins, so the balance is now 999 at most and cannot cover this.
  skip.need_coins = 1000;
  EXPECT_FALSE(Shop().BuyTimeSkipProp(skip));
}

TEST_F(ShopServiceTest, ATimeSkipPaysTheMapRevenueOfTheHours) {
  SetCash(1e12);
  Business& business = *BusinessService::Instance().ActiveBusinessesInMap().front();
  ASSERT_TRUE(business.Build());
  // The business needs its manager before collection can be automated, and the per-second revenue
  // is read after both steps.
  user->UnlockUpgradeable(UpgradeableType::Character, business.GetAutoCollectInfo().AutoCollectCharacterId());
  business.UnlockAutoCollect();
  const double perSecond = BusinessService::Instance().BusinessesPerSecondRevenue();
  // With no revenue the comparison below would hold even if the skip paid nothing.
  ASSERT_GT(perSecond, 0);
  TimeSkipConsumable skip;
  skip.need_coins = 30;
  skip.skip_hours = 2;
  const double cash = Cash();
  ASSERT_TRUE(Shop().BuyTimeSkipProp(skip));
  // Two hours are 7200 seconds of revenue at the rate measured before the purchase.
  EXPECT_DOUBLE_EQ(Cash(), cash + perSecond * 2 * 3600);
  EXPECT_EQ(user->Coins(), 970);
}

TEST_F(ShopServiceTest, CoinPacksAndTheColaOfferThroughTheStore) {
  StartStore();
  const CoinIAP pack = remote.bonus_config->buy_coins.front();
  using Outcome = platform::StoreStandIn::Outcome;
  struct Case {
    Outcome outcome;
    bool success;
    int coins;
  };
  // The coins are not reset between cases, so the successful purchase has to come last. It also
  // leaves the store set to succeed for the cola offer further down.
  const Case cases[] = {
      {Outcome::Cancel, false, 1000},
      {Outcome::Failure, false, 1000},
      {Outcome::Success, true, 1000 + pack.reward_coins},
  };
  for (const Case& c : cases) {
    platform::StoreStandIn::Instance().SetOutcome(c.outcome);
    // An optional tells an answer that has not come yet from a negative one. The callback writes
    // to this local by reference, so the answer has to arrive before the iteration ends.
    std::optional<bool> result;
    Shop().PurchaseCoins(pack, [&](bool success) { result = success; });
    EXPECT_FALSE(result) << "the store answers later";
    // One frame is enough for the store's answer to be delivered.
    Run(FrameStep);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.success);
    EXPECT_EQ(user->Coins(), c.coins);
  }

  EXPECT_EQ(Shop().GetColaOfferInfo(), nullptr) << "locked";
  user->FeatureSwitcher()->SetIsOfferOfColaUnlocked(true);
  ASSERT_NE(Shop().GetColaOfferInfo(), nullptr);
  const int cola = user->Cola();
  std::optional<bool> result;
  Shop().PurchaseColaOffer([&](bool success) { result = success; });
  Run(FrameStep);
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_EQ(user->Cola(), cola + remote.bonus_config->main_map->store_banner->reward_colas);
  EXPECT_TRUE(Store()->HasGotColaOffer());
  EXPECT_EQ(Shop().GetColaOfferInfo(), nullptr) << "once per town";
  // Cleared so that the earlier success cannot be taken for the answer to the second request.
  result.reset();
  Shop().PurchaseColaOffer([&](bool success) { result = success; });
  // No frame is run here: an offer already taken is refused immediately, without going through the
  // store.
  EXPECT_EQ(result, std::optional<bool>(false));
}

TEST_F(ShopServiceTest, BoxStateSurvivesARestartAndFollowsTheTown) {
  ASSERT_TRUE(Shop().PurchaseStoreBox(*Shop().CreateGoldBoxIfNotExist()));
  const auto confirm = [](const std::shared_ptr<RewardInfo>&, std::function<void()> claim) { claim(); };
  ASSERT_TRUE(Shop().TryClaimLumoBox(*Shop().CreateFreeBoxIfNotExist(), confirm));

  RestartThroughTheSave(TimeSpan::FromHours(1));
  EXPECT_TRUE(Shop().CreateGoldBoxIfNotExist()->CanClaim()) << "bought and not opened";
  FreeBox& free = *Shop().CreateFreeBoxIfNotExist();
  EXPECT_FALSE(free.CanClaim());
  // Of the 4-hour countdown 1 hour passed during the restart, leaving 180 minutes; the tolerance
  // allows for the time the restart itself takes.
  EXPECT_NEAR(free.RemainTimeSpan().TotalMinutes(), 180, 1);

  EnterEventTown();
  EXPECT_FALSE(Shop().CreateGoldBoxIfNotExist()->CanClaim()) << "the event town's own store";
  // The event town has its own store data, where the free box was never opened, so the main town's
  // running countdown does not apply.
  EXPECT_TRUE(Shop().CreateFreeBoxIfNotExist()->CanClaim());
  EXPECT_EQ(Shop().CreateFreeBoxIfNotExist()->MaxTimeSpan(), TimeSpan::FromHours(2));
  EnterMainTown();
  // The main town's state comes back as it was left: the gold box paid for, the free box still
  // waiting.
  EXPECT_TRUE(Shop().CreateGoldBoxIfNotExist()->CanClaim());
  EXPECT_FALSE(Shop().CreateFreeBoxIfNotExist()->CanClaim());
}

TEST_F(ShopServiceTest, PaidBoxPreviewsShowAtMostThreeCharactersOfRareOrBetter) {
  for (const int id : {2, 3, 101, 201, 301}) {
    user->UnlockUpgradeable(UpgradeableType::Character, id);
  }
  // The element type is spelled out because the boxes have to be converted to their common base
  // pointer, which a bare braced list would not do.
  for (CommonStoreBox* box : std::initializer_list<CommonStoreBox*>{Shop().CreateGoldBoxIfNotExist(),
                                                                    Shop().CreateLegendaryBoxIfNotExist()}) {
    SCOPED_TRACE(box->BoxConfig().BoxName());
    const auto preview = box->ChanceOfGettingInfo();
    ASSERT_TRUE(preview);
    EXPECT_LE(preview->ChanceOfGettingCharacterIds.size(), 3u);
    for (const int id : preview->ChanceOfGettingCharacterIds) {
      const Character* character = CharacterService::Instance().FindCharacterById(id);
      ASSERT_NE(character, nullptr) << id;
      const bool fighter = std::ranges::count(DataManager::Instance().GetFightCharacterIdList(), id) > 0;
      // Fighters may appear whatever their rarity; other characters need to be Rare or better.
      EXPECT_TRUE(fighter || character->CharacterConfig().GetItemRarity() >= ItemRarity::Rare) << id;
      if (box->GetBoxType() == LumoBoxType::StoreGold) {
        // The gold box has one more rule: a main character is shown there only if it is also a
        // fighter.
        EXPECT_FALSE(!fighter && character->CharacterConfig().IsMainCharacter()) << id;
      }
    }
  }
  EXPECT_TRUE(LumoBoxTypeMethod::IsStoreBox(LumoBoxType::StoreFree));
  EXPECT_FALSE(LumoBoxTypeMethod::IsStoreBox(LumoBoxType::Boss));
}

}  // namespace
}  // namespace game
