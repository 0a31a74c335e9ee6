#include "game/services/deal/SpecialDealService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/resources/AssetPaths.h"

#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

using Outcome = platform::StoreStandIn::Outcome;

// The shipped first season's deals: 11 when business 3 has 25 customers, 12 when character 202
// is unlocked.
constexpr int BusinessDeal = 11;
constexpr int CharacterDeal = 12;
constexpr int DealBusiness = 3;
constexpr int DealCharacter = 202;

class SpecialDealServiceTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    // Enough cash that building the business is not held up by its price.
    SetCash(1e15);
    // The remote deals are in place before the services start, so their first refresh already sees
    // them.
    OfferRemotely({BusinessDeal, CharacterDeal});
    StartTimedServices();
    StartStore();
  }
  void OfferRemotely(std::vector<int> ids, bool enable = true) {
    auto& deals = remote.bonus_config->main_map->special_deal;
    // The list is replaced as a whole, so a deal left out of the ids is no longer offered
    // remotely.
    deals.clear();
    for (const int id : ids) {
      SpecialDealRemoteItemConfig deal;
      deal.special_deal_id = id;
      deal.enable = enable;
      // One hour, the offer time that the tests below run past.
      deal.duration_in_seconds = 3600;
      deal.new_price = 2.99;
      deal.old_price = 9.99;
      deal.product_id = "special_deal_1";
      deals.push_back(deal);
    }
    ApplyRemote();
  }
  static SpecialDealService& Deals() { return SpecialDealService::Instance(); }
  std::shared_ptr<SpecialDealData> Record() { return user->CurrentUserVariedData()->LastActiveSpecialDeal(); }
  // Returns 0 when nothing is on offer, the same id that a blank record holds.
  int OfferedId() const {
    const auto& item = Deals().CurActiveSpecialDealItem();
    return item ? item->SpecialDealData()->SpecialDealID() : 0;
  }
  // The count is the total to reach, not the number to add: going from 25 to 30 adds 5, and a
  // lower count takes customers away.
  void Customers(int count) {
    Business& business = MapBusiness(DealBusiness);
    if (!business.IsBuilt()) {
      ASSERT_TRUE(business.Build());
    }
    business.AddCustomers(count - business.CustomerCount(), 0);
  }
  void UnlockCharacter() { user->UnlockUpgradeable(UpgradeableType::Character, DealCharacter); }
  // An empty result means that the store did not answer within one frame, which differs from false
  // for a purchase that failed.
  std::optional<bool> Buy(Outcome outcome = Outcome::Success) {
    platform::StoreStandIn::Instance().SetOutcome(outcome);
    std::optional<bool> result;
    Deals().PurchaseSpecialDeal(Deals().CurActiveSpecialDealItem(), [&](bool success) { result = success; });
    Run(FrameStep);
    return result;
  }
  // Runs the claim twice to show that the reward is credited once. Returns null when the service
  // refuses and never calls back.
  std::shared_ptr<RewardInfo> Claim(const std::shared_ptr<SpecialDealItem>& item) {
    std::shared_ptr<RewardInfo> shown;
    Deals().ClaimSpecialDeal(item, [&](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
      shown = reward;
      claim();
      claim();
    });
    return shown;
  }
};

TEST_F(SpecialDealServiceTest, TheNewestMetTriggerWinsAndEarlierDealsNeverCome) {
  Customers(25);
  UnlockCharacter();
  EXPECT_EQ(OfferedId(), CharacterDeal) << "both met: the later deal";
  // The earlier deal never comes again in this town, also after the offer ends.
  Run(TimeSpan::FromHours(1) + FrameStep);
  EXPECT_EQ(OfferedId(), 0);
  Deals().RefreshSpecialDealStatus();
  // The business deal's trigger is still met at 30 customers, but its id lies before the last deal
  // offered, so it stays away.
  Customers(30);
  EXPECT_EQ(OfferedId(), 0);
}

TEST_F(SpecialDealServiceTest, TriggersAndTheRemoteSwitch) {
  struct Case {
    const char* name;
    bool enable;
    int customers;
    int offered;
  };
  const Case cases[] = {
      {"24 customers", true, 24, 0},
      {"the 25th customer", true, 25, BusinessDeal},
      {"switched off remotely", false, 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A blank record, or the deal offered in an earlier case would keep it from being offered
    // again.
    user->CurrentUserVariedData()->SetLastActiveSpecialDeal(std::make_shared<SpecialDealData>());
    OfferRemotely({BusinessDeal}, c.enable);
    user->SetContentMode(UserData::Content::Permanent);  // a town switch: the deals read again
    Customers(c.customers);
    EXPECT_EQ(OfferedId(), c.offered);
    // Takes all customers away so that the next case starts below the trigger; the business itself
    // stays built.
    MapBusiness(DealBusiness).AddCustomers(-MapBusiness(DealBusiness).CustomerCount(), 0);
  }
}

TEST_F(SpecialDealServiceTest, ABoughtDealIsClaimedOnceForItsBoxAndEndsTheOffer) {
  Customers(25);
  const auto item = Deals().CurActiveSpecialDealItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Claim(item), nullptr) << "not bought yet";
  // A cancelled purchase answers false and leaves the offer and its record as they were, so the
  // deal can be bought again.
  EXPECT_EQ(Buy(Outcome::Cancel), std::optional<bool>(false));
  EXPECT_FALSE(Record()->HasPurchased());
  EXPECT_EQ(OfferedId(), BusinessDeal) << "still on offer";
  EXPECT_EQ(Buy(), std::optional<bool>(true));
  EXPECT_TRUE(Record()->HasPurchased());
  const int coins = user->Coins();
  const int cola = user->Cola();
  const auto reward = Claim(item);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->LumoBoxType, LumoBoxType::SpecialDeal);
  // The claim ran twice, yet the box's 100 coins and 50 cola are added once.
  EXPECT_EQ(user->Coins(), coins + 100);
  EXPECT_EQ(user->Cola(), cola + 50);
  EXPECT_TRUE(Record()->HasClaimed());
  EXPECT_EQ(Deals().CurActiveSpecialDealItem(), nullptr);
  EXPECT_EQ(Claim(item), nullptr) << "once";
}

TEST_F(SpecialDealServiceTest, AnOfferSurvivesARestartWithinItsTime) {
  Customers(25);
  RestartThroughTheSave(TimeSpan::FromMinutes(10));
  ASSERT_EQ(OfferedId(), BusinessDeal);
  // Ten of the sixty minutes passed while closed. The expiry is a stored point in time, so the
  // restart does not begin the hour again, and the next hour closed goes past it.
  EXPECT_NEAR((Record()->ExpiredDateTime() - Now()).TotalMinutes(), 50, 0.1);
  RestartThroughTheSave(TimeSpan::FromHours(1));
  EXPECT_EQ(OfferedId(), 0);
}

TEST_F(SpecialDealServiceTest, APaidDealStaysUntilClaimedAndHoldsBackNewerTriggers) {
  Customers(25);
  ASSERT_EQ(Buy(), std::optional<bool>(true));
  UnlockCharacter();
  EXPECT_EQ(OfferedId(), BusinessDeal) << "the paid deal is not overwritten";
  // Twice the offer time, which would have ended an unpaid deal.
  Run(TimeSpan::FromHours(2));
  EXPECT_EQ(OfferedId(), BusinessDeal) << "nor ended by its offer time";
  RestartThroughTheSave(TimeSpan::FromDays(1));
  ASSERT_EQ(OfferedId(), BusinessDeal) << "nor lost by a restart";
  const int coins = user->Coins();
  ASSERT_NE(Claim(Deals().CurActiveSpecialDealItem()), nullptr);
  EXPECT_EQ(user->Coins(), coins + 100);
  // The character trigger was met while the paid deal was in the way. It is not lost: the claim
  // frees the place and the deal is offered without a new unlock.
  EXPECT_EQ(OfferedId(), CharacterDeal) << "the held-back trigger comes now";
}

TEST_F(SpecialDealServiceTest, APurchaseAnsweredAfterTheOfferTimeIsStillCredited) {
  Customers(25);
  const auto item = Deals().CurActiveSpecialDealItem();
  std::optional<bool> result;
  // The deferred outcome leaves the purchase open until ApproveDeferred, so the offer can expire
  // between payment and answer.
  platform::StoreStandIn::Instance().SetOutcome(Outcome::Deferred);
  Deals().PurchaseSpecialDeal(item, [&](bool success) { result = success; });
  Run(TimeSpan::FromHours(1) + FrameStep);
  EXPECT_EQ(OfferedId(), 0) << "expired while the store waits";
  UnlockCharacter();
  EXPECT_EQ(OfferedId(), 0) << "the purchase under way holds back newer triggers";
  platform::StoreStandIn::Instance().ApproveDeferred();
  Run(FrameStep);
  Run(FrameStep);
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_TRUE(item->SpecialDealData()->HasPurchased());
  // The very item held since before the expiry returns, not a new one for the same deal, so the
  // claim below works on the object that was paid for.
  EXPECT_EQ(Deals().CurActiveSpecialDealItem(), item) << "back on offer until claimed";
  const int coins = user->Coins();
  ASSERT_NE(Claim(item), nullptr);
  EXPECT_EQ(user->Coins(), coins + 100);
}

TEST_F(SpecialDealServiceTest, EachTownHasItsOwnDeal) {
  Customers(25);
  ASSERT_EQ(OfferedId(), BusinessDeal);
  EnterEventTown();
  EXPECT_EQ(OfferedId(), 0);
  // The event town has a record of its own, still blank; the main town's offer waits there
  // untouched until the return.
  EXPECT_EQ(Record()->SpecialDealID(), 0);
  EnterMainTown();
  EXPECT_EQ(OfferedId(), BusinessDeal);
}

// The first season with three deals whose triggers can all be met at once: 3 and 5 by
// businesses 1 and 2 having a customer, 7 by character 101's unlock.
class ThreeSpecialDealsTest : public SpecialDealServiceTest {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("three-deals-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // The whole asset tree is copied because the root is replaced as a whole; only the deal list
    // is then overwritten.
    std::filesystem::copy(engine::AssetPaths::Root(), root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "StreamingAssets" / "main" / "SpecialDealConfig.asset")
        << R"({"_specialDealItems": [)"
        << R"({"_specialDealID": 3, "_limitedSeason": 1, "_triggerType": 1, "_triggerCondition": "1#1", "_limitedReward": "1:2:10"},)"
        << R"({"_specialDealID": 5, "_limitedSeason": 1, "_triggerType": 1, "_triggerCondition": "2#1", "_limitedReward": "1:2:20"},)"
        << R"({"_specialDealID": 7, "_limitedSeason": 1, "_triggerType": 2, "_triggerCondition": "101", "_limitedReward": "1:2:30"}]})";
    // Must come before the base set-up, which loads the content from this root. The remote deals
    // are set again after it, since the base offers 11 and 12.
    engine::AssetPaths::SetRoot(root);
    SpecialDealServiceTest::SetUp();
    OfferRemotely({3, 5, 7});
  }
  void TearDown() override {
    // The services shut down first, while the copied files still exist; then the root is put back
    // and the copy removed.
    SpecialDealServiceTest::TearDown();
    engine::AssetPaths::SetRoot({});
    std::filesystem::remove_all(root);
  }
  // May be called again: a built business is not built twice and just gains one more customer.
  void MeetAll() {
    for (const int id : {1, 2}) {
      Business& business = MapBusiness(id);
      if (!business.IsBuilt()) {
        ASSERT_TRUE(business.Build());
      }
      business.AddCustomers(1, 0);
    }
    user->UnlockUpgradeable(UpgradeableType::Character, 101);
  }
  std::filesystem::path root;
};

TEST_F(ThreeSpecialDealsTest, AllMetAtOnceOffersTheLastAndTheEarlierNeverCome) {
  ASSERT_EQ(DataManager::Instance().SpecialDealLocalItemConfigs().size(), 3u);
  // All met while no deal was ever offered: the start-up's refresh finds all three at once.
  MeetAll();
  // The services were running while the triggers were met and may have offered a deal already. The
  // blank record wipes that out before the save is written.
  user->CurrentUserVariedData()->SetLastActiveSpecialDeal(std::make_shared<SpecialDealData>());
  RestartThroughTheSave();
  EXPECT_EQ(OfferedId(), 7);
  // The full hour is left, so the offer was made by this start and not carried over.
  EXPECT_NEAR((Record()->ExpiredDateTime() - Now()).TotalSeconds(), 3600, 1) << "a new offer";
  ASSERT_EQ(Buy(), std::optional<bool>(true));
  ASSERT_NE(Claim(Deals().CurActiveSpecialDealItem()), nullptr);
  EXPECT_EQ(OfferedId(), 0);
  MeetAll();
  Deals().RefreshSpecialDealStatus();
  EXPECT_EQ(OfferedId(), 0) << "3 and 5 never come again";
  // The last offered deal is also kept in the save, so a new start does not bring back 3 or 5
  // either.
  RestartThroughTheSave();
  EXPECT_EQ(OfferedId(), 0);
}

}  // namespace
}  // namespace game
