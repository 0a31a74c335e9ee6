/*
 * Checks how the business service builds its gallery and map lists, pays for time away, and
 * follows town switches and season moves. Tests fill `config` and the saved user data first and
 * then call Start(), because the service builds its businesses from both; ResumeBusiness()
 * afterwards sets the cycles running and settles the offline ones. Time is the fixture's clock,
 * moved on by Run(), so expected cash follows exactly from start time, cycle length and revenue.
 * Records are shared between user data and businesses, which lets a test watch a record across a
 * rebuild.
 */
#include "game/economy/BusinessService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/economy/DataManagerEconomyConfig.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

using testing::EconomyFixture;

class BusinessServiceTest : public EconomyFixture {
 protected:
  // Sets up data only. Start() is left to each test, so that it can add saved records or change a
  // duration first.
  void SetUp() override {
    EconomyFixture::SetUp();
    config.businesses = {testing::WorkedBusiness(1), testing::WorkedBusiness(2), testing::WorkedBusiness(3)};
    config.season = {testing::WorkedSeasonEntry(1), testing::WorkedSeasonEntry(2)};  // 3 is a later season's
    config.characters = {
        testing::Manager(100, InfluenceType::OneBusiness, 1, {testing::Perk(BonusType::RevenueProfit, 1)}, true)};
  }
  // A saved business as a loaded save has it.
  std::shared_ptr<BusinessData> SavedBusiness(int id, int customers, bool automated, DateTime start) {
    // Call this before Start() so that the first build finds the record. It goes to the town that
    // is current at the time, and the returned pointer is the very record in that list, so later
    // changes by the service show in it. A start of DateTime::MinValue() means that no cycle is
    // running.
    auto record = std::make_shared<BusinessData>();
    record->SetBusinessID(id);
    record->SetIsBuilt(true);
    record->SetCustomerCount(customers);
    record->SetHasAutoCollect(automated);
    record->SetProductionStartingTime(start);
    user->CurrentUserVariedData()->ActiveBusinessesData()->push_back(record);
    return record;
  }
};

TEST_F(BusinessServiceTest, RebuildsCardsAndSeasonBusinessesAndAppendsMissingRecords) {
  std::vector<int> changed;
  // Subscribed before Start() so that the first build is seen. The single entry of 2 expected
  // below means one announcement with both season businesses.
  BusinessService::Instance().OnActiveBusinessesChanged.Add(
      [&](const std::vector<Business*>& list) { changed.push_back(static_cast<int>(list.size())); });
  Start();
  BusinessService& service = BusinessService::Instance();
  EXPECT_EQ(service.AllGalleryBusinesses().size(), 3u);
  EXPECT_EQ(service.CurrentSeasonGalleryBusinesses().size(), 2u);
  ASSERT_EQ(service.FutureSeasonGalleryBusinesses().size(), 1u);
  EXPECT_EQ(service.FutureSeasonGalleryBusinesses()[0]->BusinessConfig().Id(), 3);
  EXPECT_TRUE(service.UnlockedGalleryBusinesses().empty());
  EXPECT_TRUE(service.IsBusinessInMap(2));
  // Business 3 has a gallery card but no place on the map until its season.
  EXPECT_FALSE(service.IsBusinessInMap(3));
  EXPECT_EQ(service.FindBusinessInMapById(7), nullptr);
  EXPECT_EQ(changed, std::vector<int>{2});
  // Nothing was saved in this test, so the start added these records: one for each gallery card,
  // but active ones only for the two businesses in season.
  EXPECT_EQ(user->CurrentUserVariedData()->GalleryBusinessesData()->size(), 3u);
  EXPECT_EQ(user->CurrentUserVariedData()->ActiveBusinessesData()->size(), 2u);
  // The player data finds the cards through the service.
  EXPECT_EQ(user->FindUpgradeable(UpgradeableType::Business, 2), service.FindBusinessInGalleryById(2));
  EXPECT_NE(user->FindUpgradeable(UpgradeableType::Character, 100), nullptr);
}

TEST_F(BusinessServiceTest, ResumePaysTheWholeCyclesOfAutomatedBusinessesAfterTheRewardEvent) {
  // 10 hours away with 60 s cycles: 600 cycles at the revenue of 1 customer.
  const DateTime since = Now() - TimeSpan::FromHours(10);
  user->CurrentUserVariedData()->SetLastActiveTime(since);
  SavedBusiness(1, 1, true, since);
  SavedBusiness(2, 1, false, Now() - TimeSpan::FromSeconds(10));
  // Starts at -1 so that the 0 expected below proves the handler ran, and ran before the cash was
  // paid.
  double cashAtEvent = -1;
  std::optional<AwayReward> shown;
  BusinessService::Instance().OnObtainedAwayReward.Add([&](const AwayReward& reward) {
    shown = reward;
    cashAtEvent = Cash();
  });
  Start();
  BusinessService::Instance().ResumeBusiness();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->AwayTimeSpan, TimeSpan::FromHours(10));
  EXPECT_DOUBLE_EQ(shown->AwayCashAmount, 6000);
  EXPECT_EQ(cashAtEvent, 0);
  EXPECT_DOUBLE_EQ(Cash(), 6000);
  // The start moves on by the paid cycles, 600 x 60 s = 36000 s, which lands exactly on Now() as
  // the 10 hours leave no remainder.
  EXPECT_EQ(MapBusiness(1).ProductionStartingTime(), Now());
  EXPECT_TRUE(MapBusiness(1).IsProducing());
  // The manual business continues its saved cycle.
  EXPECT_EQ(MapBusiness(2).ProductionStartingTime(), Now() - TimeSpan::FromSeconds(10));
  // Only the automated business counts here: 10 per 60 s, with nothing added for the manual one.
  EXPECT_DOUBLE_EQ(BusinessService::Instance().BusinessesPerSecondRevenue(), 10.0 / 60.0);
}

TEST_F(BusinessServiceTest, OnlyTheFirstResumeStartsEveryBuiltBusiness) {
  SavedBusiness(1, 1, false, DateTime::MinValue());
  Start();
  BusinessService& service = BusinessService::Instance();
  service.ResumeBusiness();
  ASSERT_TRUE(MapBusiness(1).IsProducing());
  const DateTime start = MapBusiness(1).ProductionStartingTime();
  Run(TimeSpan::FromSeconds(5));
  // The clock is five seconds into the cycle, so a restart on the return from the pause would show
  // as a start later than `start`.
  service.OnPause(true);
  service.OnPause(false);
  EXPECT_EQ(MapBusiness(1).ProductionStartingTime(), start);
  EXPECT_FALSE(service.AwayReward().has_value());  // never left: nothing paid
}

// Past 2^31 missed cycles, offline pay stops at the 32-bit count and the running timer pays
// the rest: every cycle is paid once, as the cycle start moves past it.
class OfflineCyclesPast32Bits : public BusinessServiceTest,
                                public ::testing::WithParamInterface<std::pair<double, TimeSpan>> {};

TEST_P(OfflineCyclesPast32Bits, ArePaidOnceEachAsTheStartMovesPastThem) {
  const auto [cycleSeconds, away] = GetParam();
  // Has to be set before Start(), which builds the business from this config.
  config.businesses[0].duration = cycleSeconds;
  const DateTime since = Now() - away;
  user->CurrentUserVariedData()->SetLastActiveTime(since);
  const auto record = SavedBusiness(1, 1, true, since);
  Start();
  const TimeSpan span = TimeSpan::FromSeconds(cycleSeconds);
  // Reads the record and not a Business, so it still works after the rebuild below. Ticks are
  // divided as integers, which drops a part cycle, and counts of this size are exact as a double.
  const auto cyclesPassed = [&] {
    return static_cast<double>((record->ProductionStartingTime() - since).ticks / span.ticks);
  };
  BusinessService::Instance().ResumeBusiness();
  // The count stops at 2147483647, and the start moves by just that many cycles, which leaves the
  // others open for the timer.
  EXPECT_EQ(cyclesPassed(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Cash(), 10 * cyclesPassed());
  // The running timer goes on from there; a rebuild pays the open batch.
  Run(TimeSpan::FromSeconds(1));
  // Short cycles are paid in batches, so without this rebuild the start could be ahead of the
  // cash.
  BusinessService::Instance().RefreshActiveBusinesses();
  EXPECT_GT(cyclesPassed(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Cash(), 10 * cyclesPassed());
}

// 36525 days x 86400 s are 3155760000 cycles of 1 s, and 30 days are 2592000000 cycles of 1 ms;
// both exceed 2147483647.
INSTANTIATE_TEST_SUITE_P(SecondCyclesAHundredYearsAndMillisecondCyclesThirtyDays, OfflineCyclesPast32Bits,
                         ::testing::Values(std::pair{1.0, TimeSpan::FromDays(36525)},
                                           std::pair{0.001, TimeSpan::FromDays(30)}));

TEST_F(BusinessServiceTest, ATownThatWasNeverLeftSkipsTheElapsedCyclesUnpaid) {
  // No last active time is set, unlike in the paid case. Of the 150 s, two cycles of 60 s are
  // dropped and 30 s of progress remain.
  SavedBusiness(1, 1, true, Now() - TimeSpan::FromSeconds(150));
  Start();
  BusinessService::Instance().ResumeBusiness();
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(MapBusiness(1).ProductionStartingTime(), Now() - TimeSpan::FromSeconds(30));
}

TEST_F(BusinessServiceTest, ATownSwitchRebuildsForTheOtherTownAndPaysItsOfflineCycles) {
  Start();
  MapBusiness(1);
  // Gives the user data the fixture's clock, so that times it reads during the switch agree with
  // Now().
  UserData::Services().utcNow = [this] { return Now(); };
  const auto event = user->EventUserData();
  event->SetLastActiveTime(Now() - TimeSpan::FromSeconds(120));
  // Written out because SavedBusiness() adds to the current town, and the event town is not
  // current yet.
  auto record = std::make_shared<BusinessData>();
  record->SetBusinessID(2);
  record->SetIsBuilt(true);
  record->SetCustomerCount(1);
  record->SetHasAutoCollect(true);
  record->SetProductionStartingTime(Now() - TimeSpan::FromSeconds(120));
  event->ActiveBusinessesData()->push_back(record);
  // The switch alone rebuilds and pays, without a call to ResumeBusiness(): 120 s / 60 s = 2
  // cycles x 10 = 20, into the event town's cash.
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  EXPECT_EQ(MapBusiness(2).Data(), record);
  EXPECT_DOUBLE_EQ(event->Cash(), 20);
  ASSERT_TRUE(BusinessService::Instance().AwayReward().has_value());
  EXPECT_EQ(BusinessService::Instance().AwayReward()->AwayTimeSpan, TimeSpan::FromSeconds(120));
}

TEST_F(BusinessServiceTest, ASeasonMoveDropsTheMilestoneProducts) {
  // Ten customers are past both breakpoints, at 5 (half the duration) and at 10 (three times the
  // revenue). They come from the record, so the products have to be applied during the build and
  // not by a purchase.
  SavedBusiness(1, 10, false, DateTime::MinValue());
  Start();
  GalleryBusiness* card = BusinessService::Instance().FindBusinessInGalleryById(1);
  EXPECT_DOUBLE_EQ(card->GetRevenueProfit(BonusSource::FromMilestone, BonusType::RevenueProfit), 3);
  BusinessService::Instance().RefreshActiveBusinesses();  // applied once, however often rebuilt
  EXPECT_DOUBLE_EQ(card->GetRevenueProfit(BonusSource::FromMilestone, BonusType::RevenueProfit), 3);
  EXPECT_DOUBLE_EQ(MapBusiness(1).ProductionDuration(), 30);
  user->ResetOnAscension(2);
  // 1 is the neutral factor. The card is still the same object after the move; only its milestone
  // products are reset.
  EXPECT_DOUBLE_EQ(card->GetRevenueProfit(BonusSource::FromMilestone, BonusType::RevenueProfit), 1);
  EXPECT_DOUBLE_EQ(card->GetRevenueProfit(BonusSource::FromMilestone, BonusType::SpeedProfit), 1);
  EXPECT_FALSE(MapBusiness(1).IsBuilt());
}

// A shipped season's first business, automated, played headless for a day of game time.
TEST_F(BusinessServiceTest, ADayOfAutomatedPlayPaysTheClosedFormCash) {
  EventAssetService::Instance().SetContentThemeProvider([] { return 0; });
  EventAssetService::Instance().LoadBundleSync("main");
  DataManager& data = DataManager::Instance();
  ASSERT_EQ(data.Initialize(), std::nullopt);
  ASSERT_EQ(data.LoadSeasonData(false, 1), std::nullopt);
  const DataManagerEconomyConfig shipped(data);
  // Replaces the worked config before Start(), so that the service builds from the shipped data.
  EconomyContext::Current().config = &shipped;
  const int id = data.SeasonConfig()->ActiveBusinessConfigs().front().RelativeBusinessId();
  SavedBusiness(id, 1, true, DateTime::MinValue());
  Start();
  BusinessService::Instance().ResumeBusiness();
  Business& business = MapBusiness(id);
  const DateTime start = business.ProductionStartingTime();
  const double revenue = business.ProductionRevenue();
  // Whole ticks, so that the cycle count below is an integer division without rounding error.
  const std::int64_t span = TimeSpan::FromSeconds(business.ProductionDuration()).ticks;
  Run(TimeSpan::FromHours(24));
  const std::int64_t cycles = (Now() - start).ticks / span;
  // More than 1000 cycles in 86400 s means that one takes less than 86.4 s, so the sums below
  // cover a long run of payments.
  EXPECT_GT(cycles, 1000);
  // One collection per cycle holds while cycles are long enough to be paid singly; batched ones
  // count once per batch.
  EXPECT_EQ(business.Data()->NumOfCollect(), cycles);
  EXPECT_DOUBLE_EQ(Cash(), revenue * static_cast<double>(cycles));
  EXPECT_EQ(business.ProductionStartingTime(), start + TimeSpan::FromTicks(span * cycles));
}

}  // namespace
}  // namespace game
