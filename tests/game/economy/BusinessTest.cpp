/*
 * Plays single businesses through their life on a simulated clock: build, purchases, breakpoints,
 * manual and automated cycles, offline pay, time skips and rebuilds in the middle of an event. A
 * manual cycle ends with cash waiting and stands still until collected, while an automated one
 * pays and goes on, in half-second batches when cycles are short. Helpers reach a given state by
 * real purchases, setting the cash before each one. A Business reference lasts only until the map
 * is rebuilt, so tests then fetch the business again or read the user data.
 */
#include "game/economy/Business.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <string>

#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

using testing::EconomyFixture;

// The worked business: business 1 as in WorkedBusiness, its manager 100 unlocked from the start.
class BusinessTest : public EconomyFixture {
 protected:
  // Start() already runs here, so a test that changes `config.businesses` later has to refresh the
  // gallery and map businesses, as FastAutomated() does. Tests change the season entries in place
  // without a refresh.
  void SetUp() override {
    EconomyFixture::SetUp();
    config.businesses = {testing::WorkedBusiness(1), testing::WorkedBusiness(2, 35)};
    config.season = {testing::WorkedSeasonEntry(1), testing::WorkedSeasonEntry(2)};
    config.characters = {
        testing::Manager(100, InfluenceType::OneBusiness, 1, {testing::Perk(BonusType::RevenueProfit, 1)}, true)};
    Start();
  }
  // Built with the build price, then customers bought one at a time up to `customers`.
  Business& BuiltWith(int customers, int id = 1) {
    // Buys one customer at a time because a single purchase passes at most one breakpoint: a jump
    // from 1 to 10 would reach only the one at 5. Build() brings the first customer itself. For
    // one customer the loop has nothing to do and cash is left at 0, which the tests that add up
    // payments rely on.
    Business& business = MapBusiness(id);
    SetCash(business.BuildCost());
    EXPECT_TRUE(business.Build());
    for (int c = business.CustomerCount(); c < customers; ++c) {
      const double price = business.GetNextUpgradeCostAtLevel(c, 1);
      // AddCustomers() takes the price from its caller, so cash is set to that same amount, just
      // enough for the purchase.
      SetCash(price);
      business.AddCustomers(1, price);
    }
    EXPECT_EQ(business.CustomerCount(), customers);
    return business;
  }
  Business& Automated(int customers, int id = 1) {
    Business& business = BuiltWith(customers, id);
    // The unlock is refused silently if a condition is not met, hence the check after it. The
    // manager is unlocked from SetUp(), and the worked season entry asks for no cash beyond what
    // the build left.
    business.UnlockAutoCollect();
    EXPECT_TRUE(business.hasAutoCollect());
    return business;
  }
  // Business 1 with a 0.2 s cycle, automated with one customer.
  Business& FastAutomated() {
    config.businesses[0].duration = 0.2;
    // Cards first, then the map businesses, so that the new duration is in place before the build.
    // A Business reference taken before this call must not be used after it.
    BusinessService::Instance().RefreshGalleryBusinesses();
    BusinessService::Instance().RefreshActiveBusinesses();
    return Automated(1);
  }
};

TEST_F(BusinessTest, BuildWithExactlyTheBuildCostLeavesNothingAndEndsTheFirstCycleOneDurationLater) {
  Business& business = MapBusiness();
  SetCash(99.99);
  // A refused build leaves the business unbuilt but usable: the same object is built below once
  // the cash is there.
  EXPECT_FALSE(business.Build());
  EXPECT_FALSE(business.IsBuilt());

  SetCash(100);
  int built = 0;
  business.OnBusinessBuilt.Add([&](Business&) { ++built; });
  const DateTime start = Now();
  ASSERT_TRUE(business.Build());
  EXPECT_EQ(built, 1);
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(business.CustomerCount(), 1);
  EXPECT_TRUE(BusinessService::Instance().FindBusinessInGalleryById(1)->IsUnlocked());
  EXPECT_EQ(business.ProductionStartingTime(), start);
  EXPECT_TRUE(business.IsProducing());

  Run(TimeSpan::FromSeconds(59.9));
  EXPECT_FALSE(business.IsCashWaiting());
  // One frame is 0.1 s, which brings the clock to 60 s, the end of the cycle.
  Run(FrameStep);
  EXPECT_TRUE(business.IsCashWaiting());
  // A finished manual cycle has no start time any more, so its progress has to read as full
  // because cash is waiting and not from the clock.
  EXPECT_TRUE(business.ProductionStartingTime().IsMin());
  EXPECT_FLOAT_EQ(business.ProductingPercent(), 1.0f);

  // Pays 1 customer x 10 and starts the next cycle at once; until this call the manual business
  // stands still.
  business.CollectProduction(true);
  EXPECT_EQ(Cash(), 10);
  EXPECT_EQ(business.Data()->NumOfCollect(), 1);
  EXPECT_EQ(business.ProductionStartingTime(), Now());
}

// Expected state after buying up to `customers`. `currentBreakpoint` is the next level still to be
// reached, or the largest 32-bit int when none is left; `lastBreakpoint` is the highest one
// reached, 0 before the first.
struct CycleCase {
  int customers;
  double duration;
  double revenue;
  int currentBreakpoint;
  int lastBreakpoint;
  int reached;
};

// Each case on a fresh fixture.
class BusinessCycleTest : public BusinessTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BusinessCycleTest, CycleAmountsFollowCustomersAndBreakpoints) {
  const CycleCase& c = GetParam();
  Business& business = BuiltWith(c.customers);
  EXPECT_DOUBLE_EQ(business.ProductionDuration(), c.duration);
  EXPECT_DOUBLE_EQ(business.ProductionRevenue(), c.revenue);
  EXPECT_EQ(business.CurrentBreakpointLevel(), c.currentBreakpoint);
  EXPECT_EQ(business.LastBreakpointLevel(), c.lastBreakpoint);
  EXPECT_EQ(business.ReachedBreakpointCount(), c.reached);
}

// Covers both sides of each breakpoint. Four customers earn 4 x 10 = 40 in 60 s; the fifth halves
// the cycle to 30 s and earns 50; the tenth triples the revenue to 10 x 10 x 3 = 300, with the
// cycle still at 30 s.
INSTANTIATE_TEST_SUITE_P(Customers, BusinessCycleTest,
                         ::testing::Values(CycleCase{1, 60, 10, 5, 0, 0}, CycleCase{4, 60, 40, 5, 0, 0},
                                           CycleCase{5, 30, 50, 10, 5, 1}, CycleCase{9, 30, 90, 10, 5, 1},
                                           CycleCase{10, 30, 300, std::numeric_limits<std::int32_t>::max(), 10, 2}));

TEST_F(BusinessTest, CustomerPricesTakeTheTableFromTheSecondEntryThenGrowByTheCoefficient) {
  Business& business = MapBusiness();
  struct Case {
    int level;
    int count;
    double price;
  };
  // Single prices rise by 50 up to 300 at level 4, then by a factor of 1.1: 330, 363. Three
  // customers from level 1 cost 150 + 200 + 250 = 600. A count of zero or less costs nothing.
  const Case cases[] = {
      {0, 1, 100}, {1, 1, 150}, {3, 1, 250}, {4, 1, 300}, {5, 1, 330}, {6, 1, 363}, {1, 3, 600}, {1, 0, 0}, {1, -2, 0},
  };
  for (const Case& c : cases) {
    // Compared with a tolerance because 1.1 has no exact binary form, so repeated products can
    // differ in the last digits.
    EXPECT_NEAR(business.GetNextUpgradeCostAtLevel(c.level, c.count), c.price, 1e-9) << c.level << " " << c.count;
  }
}

TEST_F(BusinessTest, APurchasePassesAtMostOneBreakpoint) {
  Business& business = BuiltWith(1);
  std::vector<int> reached;
  int added = 0;
  business.OnBreakpointReached.Add([&](const Breakpoint& b, const std::shared_ptr<RewardInfo>& reward) {
    reached.push_back(b.level);
    EXPECT_EQ(reward, nullptr);  // no reward pipeline here
    EXPECT_EQ(added, 0);         // before the customers event
  });
  business.OnCustomersAdded.Add([&](Business&) { ++added; });
  SetCash(1e9);
  // Going from 1 to 101 customers crosses 5 and 10, but only 5 is reported and applied; 10 stays
  // the next breakpoint although the count is far beyond it.
  business.AddCustomers(100, 1);
  EXPECT_EQ(business.CustomerCount(), 101);
  EXPECT_EQ(reached, std::vector<int>{5});
  EXPECT_EQ(business.CurrentBreakpointLevel(), 10);
  EXPECT_DOUBLE_EQ(business.ProductionDuration(), 30);
  // The breakpoint handler expects 0, so the counter is cleared before the purchase that raises it
  // again.
  added = 0;
  // The next purchase, of whatever size, picks up the breakpoint left over: 10 is reached at 102
  // customers.
  business.AddCustomers(1, 1);
  EXPECT_EQ(reached, (std::vector<int>{5, 10}));
  EXPECT_DOUBLE_EQ(business.ProductionRevenue(), 102 * 10 * 3);

  // Too little cash: nothing changes.
  SetCash(0.5);
  business.AddCustomers(1, 1);
  EXPECT_EQ(business.CustomerCount(), 102);
}

TEST_F(BusinessTest, GoalsAndRewardsHearOfMilestonesAndCollections) {
  // This is the breakpoint at 5 customers, the one that BuiltWith(5) reaches. The id list is
  // handed on as one string, without being split.
  config.season[0]._breakpoints[0].rewardIds = "7,8";
  std::vector<std::string> calls;
  EconomyContext& context = EconomyContext::Current();
  // The count recorded is 5, so this hook runs when the new customer is already included.
  context.onMilestoneFinished = [&](Business& b) { calls.push_back("milestone " + std::to_string(b.CustomerCount())); };
  context.onBusinessCollection = [&](Business&) { calls.push_back("collection"); };
  context.getRewardInfoByAwardIdList = [&](const std::string& ids) {
    calls.push_back("reward " + ids);
    return std::shared_ptr<RewardInfo>();
  };
  context.claimReward = [&](const std::shared_ptr<RewardInfo>&) { calls.push_back("claim"); };
  Business& business = BuiltWith(5);
  // 30 s are enough because the fifth customer halved the 60 s cycle, and no time passes during
  // the purchases.
  Run(TimeSpan::FromSeconds(30));
  business.CollectProduction(true);
  // A list that gives no reward is passed all the same, with nothing to claim.
  EXPECT_EQ(calls, (std::vector<std::string>{"milestone 5", "reward 7,8", "collection"}));
}

TEST_F(BusinessTest, ASpeedBreakpointReTimesTheRunningCycle) {
  Business& business = BuiltWith(4);
  const DateTime start = business.ProductionStartingTime();
  Run(TimeSpan::FromSeconds(10));
  SetCash(300);
  business.AddCustomers(1, 300);
  // The cycle keeps its start and only its length drops, from 60 s to 30 s. 10 + 19.9 = 29.9 s is
  // just short of the new end, and the next 0.2 s pass it.
  Run(TimeSpan::FromSeconds(19.9));
  EXPECT_FALSE(business.IsCashWaiting());
  Run(TimeSpan::FromSeconds(0.2));
  EXPECT_TRUE(business.IsCashWaiting());
  EXPECT_EQ(business.ProductionStartingTime(), DateTime::MinValue());
  EXPECT_LE(start + TimeSpan::FromSeconds(30), Now());
}

TEST_F(BusinessTest, AutomatingAWaitingBusinessPaysAtOnceAndRepeats) {
  Business& business = BuiltWith(1);
  Run(TimeSpan::FromSeconds(60));
  ASSERT_TRUE(business.IsCashWaiting());
  int unlocked = 0;
  business.OnAutoCollectUnlocked.Add([&](Business&) { ++unlocked; });
  business.UnlockAutoCollect();
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(Cash(), 10);
  EXPECT_FALSE(business.IsCashWaiting());
  EXPECT_DOUBLE_EQ(business.PerSecondRevenue(), 10.0 / 60.0);
  // 180 s are three more cycles: 10 + 3 x 10 = 40, and four collections together with the one paid
  // at the unlock.
  Run(TimeSpan::FromSeconds(180));
  EXPECT_EQ(Cash(), 40);
  EXPECT_EQ(business.Data()->NumOfCollect(), 4);
}

TEST_F(BusinessTest, AutomationNeedsSupportCashAndTheManagerLevel) {
  Business& business = BuiltWith(1);
  // From here one condition varies at a time: cash of 49 and then 50 against this cost, then the
  // manager's level, then the support flag.
  config.season[0]._autoCollectInfo._autoCollectCost = 50;
  SetCash(49);
  EXPECT_FALSE(business.CanUnlockAutoCollect());
  business.UnlockAutoCollect();
  EXPECT_FALSE(business.hasAutoCollect());
  SetCash(50);
  EXPECT_TRUE(business.CanUnlockAutoCollect());
  config.season[0]._autoCollectInfo._requiredCharacterLevel = 2;
  EXPECT_FALSE(business.CanUnlockAutoCollect());
  // Back to a level the manager has, so that the support flag is the one thing in the way.
  config.season[0]._autoCollectInfo._requiredCharacterLevel = 1;
  config.season[0]._autoCollectInfo._isSupportAutoCollect = false;
  EXPECT_FALSE(business.CanUnlockAutoCollect());
}

TEST_F(BusinessTest, AFastAutomatedBusinessPaysInHalfSecondBatches) {
  Business& business = FastAutomated();
  int payments = 0;
  business.OnCollected.Add([&](Business&) { ++payments; });
  Run(TimeSpan::FromSeconds(10));
  // Cycles end every 0.2 s from the build; batches every 0.5 s from the first cycle's end.
  EXPECT_EQ(payments, 19);
  // A batch counts as one collection, however many cycles it holds.
  EXPECT_EQ(business.Data()->NumOfCollect(), 19);
  // 9.7 / 0.2 = 48.5, so 48 whole cycles.
  EXPECT_DOUBLE_EQ(Cash(), 10.0 * 48);  // the cycles that ended by the last batch at 9.7 s
  // A rebuild pays the open batch (cycles at 9.8 and 10.0) first.
  BusinessService::Instance().RefreshActiveBusinesses();
  EXPECT_DOUBLE_EQ(Cash(), 10.0 * 50);
}

TEST_F(BusinessTest, CyclesShorterThanAFramePayEveryCycleThatEnded) {
  // 1 ms cycles against 100 ms frames: the timer fires once a frame.
  config.businesses[0].duration = 0.001;
  BusinessService::Instance().RefreshGalleryBusinesses();
  BusinessService::Instance().RefreshActiveBusinesses();
  Business& business = Automated(1);
  // Start and rate are copied now because the rebuild near the end replaces the business.
  const DateTime start = business.ProductionStartingTime();
  const double perSecond = business.PerSecondRevenue();
  int payments = 0;
  business.OnCollected.Add([&](Business&) { ++payments; });
  Run(TimeSpan::FromSeconds(60));
  const std::int64_t cycles = (Now() - start).ticks / TimeSpan::FromMilliseconds(1).ticks;
  // The start moves by whole cycles, 60 s / 1 ms = 60000 of them, although the timer fired only
  // about 600 times.
  EXPECT_EQ(business.ProductionStartingTime(), start + TimeSpan::FromTicks(cycles * TimeSpan::FromMilliseconds(1).ticks));
  // The first frame ends at 0.1 s, so batches are paid at 0.6 s, 1.1 s and so on up to 59.6 s.
  EXPECT_EQ(payments, 119);  // a batch every 0.5 s from the end of the first frame
  BusinessService::Instance().RefreshActiveBusinesses();  // pays the open batch
  // 60000 x 10 = 600000, which is also 10000 per second over 60 s: no cycle is lost to the frame
  // length.
  EXPECT_DOUBLE_EQ(Cash(), 10.0 * static_cast<double>(cycles));
  EXPECT_DOUBLE_EQ(Cash(), perSecond * 60);
}

TEST_F(BusinessTest, AnOpenBatchIsPaidToItsOwnTownAtATownSwitch) {
  FastAutomated();
  Run(TimeSpan::FromSeconds(1));  // cycles to 1.0 s, batches at 0.7 s
  // Fetched before the switch, since CurrentUserVariedData() gives the event town's data
  // afterwards.
  const auto main = user->CurrentUserVariedData();
  // The batch at 0.7 s holds the cycles that ended at 0.2, 0.4 and 0.6 s; those at 0.8 and 1.0 s
  // are still open.
  EXPECT_DOUBLE_EQ(main->Cash(), 10.0 * 3);
  UserData::Services().utcNow = [this] { return Now(); };
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  // The two open cycles go to the town that earned them, 30 + 20 = 50. This needs the payment to
  // come before the old businesses are tied to the new town's cash.
  EXPECT_DOUBLE_EQ(main->Cash(), 10.0 * 5);
  EXPECT_DOUBLE_EQ(user->EventUserData()->Cash(), 0);
}

TEST_F(BusinessTest, AManualCycleThatEndedWhileClosedWaitsAtStartUp) {
  Business& business = BuiltWith(1);
  // Moving the saved start back by two cycle lengths has the effect of time spent with the game
  // closed.
  business.Data()->SetProductionStartingTime(Now() - TimeSpan::FromSeconds(120));
  BusinessService::Instance().RefreshActiveBusinesses();
  Business& reloaded = MapBusiness();
  EXPECT_FALSE(reloaded.IsProducing());
  // Continues from the saved start: a new cycle would need 60 s, but cash is waiting after one
  // frame.
  reloaded.StartProduction();
  Run(FrameStep);
  EXPECT_TRUE(reloaded.IsCashWaiting());
}

// `profitNow` is what the double cash hook returns at the time of the call. `with` and `without`
// split the missed cycles by whether double cash covered them, and `cash` is the revenue of both
// parts together.
struct OfflineCase {
  const char* name;
  double doubleCashEndSeconds;  // after the cycle start; < 0 means none saved
  double profitNow;
  std::int32_t with;
  std::int32_t without;
  double cash;
};

// Each case on a fresh fixture.
class BusinessOfflineTest : public BusinessTest, public ::testing::WithParamInterface<OfflineCase> {
 protected:
  // Removes the hook that the test body installs, so that it does not stay in the context after
  // the case.
  void TearDown() override {
    EconomyContext::Current().currentDoubleCashProfit = nullptr;
    BusinessTest::TearDown();
  }
};

TEST_P(BusinessOfflineTest, OfflineCyclesArePricedWithAndWithoutDoubleCash) {
  const OfflineCase& c = GetParam();
  Business& business = Automated(5);
  const DateTime start = business.ProductionStartingTime();
  const auto town = user->CurrentUserVariedData();
  // Exactly -1 selects DateTime::MinValue(). The case with -0.001 does save an end time, one
  // millisecond before the cycle start.
  town->SetDoubleCashEndTime(c.doubleCashEndSeconds == -1 ? DateTime::MinValue()
                                                          : start + TimeSpan::FromSeconds(c.doubleCashEndSeconds));
  EconomyContext::Current().currentDoubleCashProfit = [profit = c.profitNow] { return profit; };
  // 29.9 s hold no whole cycle of 30 s, and that gives no info at all instead of one with zero
  // cycles.
  EXPECT_EQ(business.GetMissedRevenueInfo(start + TimeSpan::FromSeconds(29.9)), std::nullopt);
  // 3600 s / 30 s = 120 cycles, each worth 5 customers x 10 = 50 without the bonus.
  const auto info = business.GetMissedRevenueInfo(start + TimeSpan::FromSeconds(3600));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->cyclesWithBonus, c.with);
  EXPECT_EQ(info->cyclesWithountBonus, c.without);
  EXPECT_DOUBLE_EQ(info->withBonusRevenue + info->withoutBonusRevenue, c.cash);
  business.AwayResumeBusiness(*info);
  // The start moves by both kinds of cycle together, 120 x 30 s.
  EXPECT_EQ(business.ProductionStartingTime(), start + TimeSpan::FromSeconds(3600));
}

// Double cash for 600 s covers 600 / 30 = 20 cycles at 100, and the other 100 cycles pay 50: 2000
// + 5000 = 7000. The hook gives 1 in that case, so the doubling has to come from the saved end
// time. While it still runs, 120 x 100 = 12000: the hook's 2 must not double the cycles a second
// time.
INSTANTIATE_TEST_SUITE_P(DoubleCash, BusinessOfflineTest,
                         ::testing::Values(OfflineCase{"no double cash", -1, 1, 0, 120, 6000},
                                           OfflineCase{"double cash ended 600 s in", 600, 1, 20, 100, 7000},
                                           OfflineCase{"double cash ended before the start", -0.001, 1, 0, 120, 6000},
                                           OfflineCase{"double cash still running", 7200, 2, 120, 0, 12000}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "no double cash" becomes "no_double_cash".
                           std::string name = info.param.name;
                           std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                           return name;
                         });

TEST_F(BusinessTest, TimeSkipKeepsTheProgressTheCycleWouldHave) {
  Business& automated = Automated(1, 2);  // 35 s cycles
  Run(TimeSpan::FromSeconds(12));
  // The argument is in hours: 1800 s and the 12 s already run make 1812 s, which is 51 cycles of
  // 35 s and 27 s over. That leaves 8 s, so the runs of 7.9 s and 0.2 s end on either side of the
  // cycle's end.
  automated.SkipTime(0.5f);
  EXPECT_EQ(automated.ProductionStartingTime(), Now() - TimeSpan::FromSeconds(27));
  Run(TimeSpan::FromSeconds(7.9));
  // The cycles passed by the skip are not counted as collections.
  EXPECT_EQ(automated.Data()->NumOfCollect(), 0);
  Run(TimeSpan::FromSeconds(0.2));
  EXPECT_EQ(automated.Data()->NumOfCollect(), 1);

  Business& manual = BuiltWith(1);  // 60 s cycles
  Run(TimeSpan::FromSeconds(10));
  // 0.25 hours are 900 s, so the start is now 910 s back and is not cut down to a part cycle. The
  // end is noticed in the next frame and not inside SkipTime(), hence the FrameStep below.
  manual.SkipTime(0.25f);
  EXPECT_EQ(manual.ProductionStartingTime(), Now() - TimeSpan::FromSeconds(910));
  EXPECT_FALSE(manual.IsCashWaiting());
  Run(FrameStep);
  EXPECT_TRUE(manual.IsCashWaiting());
}

// A handler of a business's own event rebuilds the map businesses: the business finishes its
// step without touching what the rebuild freed, and takes no further part.
class BusinessRebuiltInItsOwnEvent;

// Takes the test by reference to a class that is only declared so far, which is why the
// declaration above has to come first.
struct OwnEvent {
  const char* name;
  // Prepares business 1, subscribes `rebuild` to the event and raises it.
  std::function<void(BusinessRebuiltInItsOwnEvent&, std::function<void()> rebuild)> raise;
};

struct Rebuild {
  const char* name;
  std::function<void(UserData&)> run;
};

// The using declarations make protected helpers public, because the lambdas in the tables below
// are not members and could not call them otherwise.
class BusinessRebuiltInItsOwnEvent : public BusinessTest,
                                     public ::testing::WithParamInterface<std::tuple<OwnEvent, Rebuild>> {
 public:
  using BusinessTest::Automated;
  using BusinessTest::BuiltWith;
  using BusinessTest::FastAutomated;
  using EconomyFixture::MapBusiness;
  using EconomyFixture::Run;
  using EconomyFixture::SetCash;
};

// Subscribes the rebuild, once, to an event of the business.
template <class... Args>
void Once(engine::Event<Args...>& event, std::function<void()> rebuild) {
  // `done` is set before the rebuild runs, so a raise from within the rebuild does not start
  // another one, and the handler touches none of its own state after rebuild() returns.
  event.Add([rebuild = std::move(rebuild), done = false](Args...) mutable {
    if (!done) {
      done = true;
      rebuild();
    }
  });
}

// Each entry brings the business to the point just before its event, subscribes, and then causes
// the event, so that the setup itself does not trigger the rebuild.
const OwnEvent OwnEvents[] = {
    {"AutomatedCompletion",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Once(test.Automated(1).OnProductionCompleted, rebuild);
       test.Run(TimeSpan::FromSeconds(60));
     }},
    {"ManualCompletion",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Once(test.BuiltWith(1).OnProductionCompleted, rebuild);
       test.Run(TimeSpan::FromSeconds(60));
     }},
    {"TappedCollection",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Business& business = test.BuiltWith(1);
       // The cycle has to end first, or there would be no cash to collect.
       test.Run(TimeSpan::FromSeconds(60));
       Once(business.OnCollected, rebuild);
       business.CollectProduction(true);
     }},
    {"AutomatedPayment",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Once(test.Automated(1).OnCollected, rebuild);
       test.Run(TimeSpan::FromSeconds(60));
     }},
    {"BatchPayment",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Once(test.FastAutomated().OnCollected, rebuild);
       // One second reaches the first batch, which is paid at 0.7 s.
       test.Run(TimeSpan::FromSeconds(1));
     }},
    {"Build",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Business& business = test.MapBusiness(1);
       Once(business.OnBusinessBuilt, rebuild);
       test.SetCash(business.BuildCost());
       // The rebuild happens inside Build(), which must still report success to its caller.
       EXPECT_TRUE(business.Build());
     }},
    {"Breakpoint",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       // Four customers, so that the single purchase below is the fifth and reaches the
       // breakpoint.
       Business& business = test.BuiltWith(4);
       // Works without Once() because a purchase passes at most one breakpoint, so the event is
       // raised once.
       business.OnBreakpointReached.Add([rebuild](const Breakpoint&, const std::shared_ptr<RewardInfo>&) { rebuild(); });
       test.SetCash(1e6);
       business.AddCustomers(1, 1);
     }},
    {"CustomersAdded",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Business& business = test.BuiltWith(1);
       Once(business.OnCustomersAdded, rebuild);
       test.SetCash(1e6);
       business.AddCustomers(1, 1);
     }},
    {"Automation",
     [](BusinessRebuiltInItsOwnEvent& test, std::function<void()> rebuild) {
       Business& business = test.BuiltWith(1);
       // Lets cash wait, so that the unlock has a payment to make as well as an event to raise.
       test.Run(TimeSpan::FromSeconds(60));
       Once(business.OnAutoCollectUnlocked, rebuild);
       business.UnlockAutoCollect();
     }},
};

// Three ways to replace the map businesses: in the same town and season, by changing the town, and
// by resetting the town for season 2.
const Rebuild Rebuilds[] = {
    {"MapRebuild", [](UserData&) { BusinessService::Instance().RefreshActiveBusinesses(); }},
    {"TownSwitch", [](UserData& user) { user.SetContentMode(UserData::Content::TimeLimitedEvent); }},
    {"SeasonMove", [](UserData& user) { user.ResetOnAscension(2); }},
};

TEST_P(BusinessRebuiltInItsOwnEvent, FinishesItsStepAndTakesNoFurtherPart) {
  const auto& [event, rebuild] = GetParam();
  int rebuilds = 0;
  BusinessService::Instance().OnActiveBusinessesChanged.Add([&](const std::vector<Business*>&) { ++rebuilds; });
  int rebuiltInTheEvent = 0;
  event.raise(*this, [&] {
    // Counts only what happens inside the handler; rebuilds made while setting up, such as the one
    // in FastAutomated(), are left out.
    const int before = rebuilds;
    rebuild.run(*user);
    rebuiltInTheEvent += rebuilds - before;
  });
  // Fails if the event never came, if it came twice, or if one change rebuilt the map more than
  // once.
  ASSERT_EQ(rebuiltInTheEvent, 1);
  // The new map businesses are idle or unbuilt: no cash comes in any more.
  const double mainCash = user->PermanentUserData()->Cash();
  const double eventCash = user->EventUserData()->Cash();
  // Long enough for two cycles of 60 s, so a timer left over from the old business would have
  // fired.
  Run(TimeSpan::FromSeconds(120));
  EXPECT_EQ(user->PermanentUserData()->Cash(), mainCash);
  EXPECT_EQ(user->EventUserData()->Cash(), eventCash);
  EXPECT_NE(BusinessService::Instance().FindBusinessInMapById(1), nullptr);
}

// Pairs each of the 9 events with each of the 3 rebuilds, 27 tests, with names such as
// "Build_TownSwitch".
INSTANTIATE_TEST_SUITE_P(, BusinessRebuiltInItsOwnEvent, ::testing::Combine(::testing::ValuesIn(OwnEvents),
                                                                              ::testing::ValuesIn(Rebuilds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace game
