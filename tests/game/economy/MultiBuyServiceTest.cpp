/*
 * Checks the bulk purchase of customers: the mode button, the total price of several levels, and
 * the largest quantity that MAX can buy. Business 1 has rising prices and breakpoints that stop a
 * purchase. Business 2 costs 1 per customer without breakpoints, so its right quantity can be read
 * straight from the cash. Tests bring a business to a given size with Built and set the cash
 * afterwards, because Built changes it. The later tests push customer counts and cash to their
 * numeric limits.
 */
#include "game/economy/MultiBuyService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/economy/EconomyFixture.h"

namespace game {
namespace {

using testing::EconomyFixture;
using State = MultiBuyService::MultiBuyState;

// The largest customer quantity, 2147483647. A double holds it exactly, so cash amounts around it
// can be compared without rounding.
constexpr int Cap = std::numeric_limits<std::int32_t>::max();

class MultiBuyServiceTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    // Business 1 is the worked business; business 2 costs 1 per customer for ever.
    BusinessConfig flat = testing::WorkedBusiness(2);
    flat.costFrom0To100 = {1};
    // A coefficient of 1 needs care in a closed form: the usual sum of a growing series divides by
    // the coefficient minus 1, which is 0 here.
    flat.costCoefficient = 1.0;
    config.businesses = {testing::WorkedBusiness(1), flat};
    config.season = {testing::WorkedSeasonEntry(1), testing::WorkedSeasonEntry(2)};
    // Without breakpoints MAX on business 2 is bounded by cash and Cap alone.
    config.season[1]._breakpoints.clear();
    Start();
  }
  Business& Built(int id, int customers) {
    Business& business = MapBusiness(id);
    // Gives exactly the build cost, so a test has to set its own cash after this call.
    SetCash(business.BuildCost());
    EXPECT_TRUE(business.Build());
    // Writes the count directly into the data, with no purchase and no price paid.
    business.Data()->SetCustomerCount(customers);
    return business;
  }
  MultiBuyService& Buy() { return MultiBuyService::Instance(); }
};

TEST_F(MultiBuyServiceTest, TheModeButtonCyclesBetweenOneAndMax) {
  int changes = 0;
  Buy().OnMultiBuyStateChanged.Add([&] { ++changes; });
  // The text is empty until Initialize, which also raises the first of the three changes counted
  // below.
  EXPECT_EQ(Buy().MultiBuyText(), "");
  Buy().Initialize();
  EXPECT_EQ(Buy().MultiBuyText(), "x1");
  Buy().Next();
  EXPECT_EQ(Buy().multiBuyState(), State::Max);
  EXPECT_EQ(Buy().MultiBuyText(), "MAX");
  Buy().Next();
  EXPECT_EQ(Buy().multiBuyState(), State::x1);
  EXPECT_EQ(Buy().MultiBuyText(), "x1");
  EXPECT_EQ(changes, 3);
}

TEST_F(MultiBuyServiceTest, SeveralCustomersSumTheirLevelPrices) {
  Business& business = Built(1, 1);
  struct Case {
    int count;
    double price;
  };
  // From 1 customer: levels 3, 4, 5 of the table, then 300 grown by 1.1 per level.
  const Case cases[] = {{0, 0}, {1, 200}, {2, 450}, {3, 750}, {4, 1080}, {5, 1443}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Buy().GetLevelUpTotalCost(business, c.count), c.price, 1e-9) << c.count;
  }
  // Far beyond the table the closed form agrees with the level-by-level sum.
  business.Data()->SetCustomerCount(40);
  double sum = 0;
  for (int k = 1; k <= 300; ++k) {
    sum += business.GetNextUpgradeCostAtLevel(40 + k, 1);
  }
  // Over 300 levels the price grows by about 2.6e12, so the two sums are compared as a ratio
  // rather than by their difference.
  EXPECT_NEAR(Buy().GetLevelUpTotalCost(business, 300) / sum, 1.0, 1e-12);
}

TEST_F(MultiBuyServiceTest, MaxFindsTheLargestAffordableQuantityUpToTheNextBreakpoint) {
  struct Case {
    const char* name;
    int id;
    int customers;
    double cash;
    int quantity;
    double price;
  };
  // A row with quantity 0 stands for a purchase too large to list, checked below only as more than
  // 1000. With 199 in cash the answer is still one customer at 200, so a caller must compare the
  // price with the cash.
  const Case cases[] = {
      {"exactly one", 1, 1, 200, 1, 200},
      {"less than one", 1, 1, 199, 1, 200},
      {"1 each with 10 and no breakpoint", 2, 1, 10, 10, 10},
      {"no breakpoint left", 1, 10, 1e300, 0, 0},
      {"1 each with 60", 2, 1, 60, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Business& business = Built(c.id, c.customers);
    SetCash(c.cash);
    // A value that no purchase can give, so a result that was never written would fail the checks.
    int quantity = -1;
    const double price = Buy().GetMultipleLevelUpCost(State::Max, business, quantity);
    if (c.quantity > 0) {
      EXPECT_EQ(quantity, c.quantity);
      EXPECT_DOUBLE_EQ(price, c.price);
    } else {
      EXPECT_GT(quantity, 1000);  // the full affordable quantity
    }
    // Rebuilds the whole fixture for the next row. The business reference belongs to the old
    // services and must not be used after this.
    TearDown();
    SetUp();
  }
}

TEST_F(MultiBuyServiceTest, MaxStopsOnTheNextBreakpoint) {
  Business& business = Built(1, 2);  // 3 short of 5
  // Enough for far more than 3 customers, so the breakpoint sets the limit and not the cash.
  SetCash(1e9);
  int quantity = 0;
  const double price = Buy().GetMultipleLevelUpCost(State::Max, business, quantity);
  EXPECT_EQ(quantity, 3);
  EXPECT_DOUBLE_EQ(price, 250 + 300 + 330);
  business.AddCustomers(quantity, price);
  // Names the next breakpoint to reach: with 5 customers the first is done and 10 comes next.
  EXPECT_EQ(business.CurrentBreakpointLevel(), 10);
}

TEST_F(MultiBuyServiceTest, MaxIsExactJustBelowTheCapInFewPriceEvaluations) {
  Business& business = Built(2, 1);
  struct Case {
    double cash;
    int quantity;
  };
  // The cap applies to the quantity bought, not to the resulting count: with 1 customer already
  // there, Cap more are still offered. Cash of 1e12 is cut to Cap as well.
  const Case cases[] = {{Cap - 1.0, Cap - 1}, {Cap - 2.0, Cap - 2}, {Cap, Cap}, {1e12, Cap}, {123456789, 123456789}};
  for (const Case& c : cases) {
    SetCash(c.cash);
    const std::int64_t before = Buy().PriceEvaluationCount();
    int quantity = 0;
    const double price = Buy().FindMax(business, quantity);
    EXPECT_EQ(quantity, c.quantity) << c.cash;
    EXPECT_DOUBLE_EQ(price, c.quantity);
    // Counting up one by one would take about two billion evaluations. Doubling and then halving
    // over 31 bits stays near 62. The counter runs on between rows, hence the difference.
    EXPECT_LT(Buy().PriceEvaluationCount() - before, 64) << c.cash;
  }
}

TEST_F(MultiBuyServiceTest, PricesAtTheTopCustomerCountStayFinite) {
  Business& business = Built(2, Cap);
  // The next level is Cap + 1, which no longer fits an int, so the price must not depend on int
  // arithmetic for the level.
  EXPECT_DOUBLE_EQ(Buy().GetLevelUpTotalCost(business, 1), 1);
  EXPECT_DOUBLE_EQ(Buy().GetLevelUpTotalCost(business, Cap), Cap);
}

TEST_F(MultiBuyServiceTest, MaxWithInfiniteCashBuysAtAFinitePriceAndTheCashStaysANumber) {
  // Business 1 without breakpoints: its prices grow past the largest double well below the cap.
  config.season[0]._breakpoints.clear();
  Business& business = Built(1, 1);
  Business& flat = Built(2, 1);
  SetCash(std::numeric_limits<double>::infinity());
  int quantity = 0;
  const double price = Buy().GetMultipleLevelUpCost(State::Max, business, quantity);
  // The price has to stay finite because infinity minus infinity is not a number, and comparisons
  // with such a cash value would fail from then on. Infinity minus a finite price stays infinity.
  EXPECT_TRUE(std::isfinite(price)) << price;
  EXPECT_GT(quantity, 1000);
  EXPECT_LT(quantity, Cap);
  business.AddCustomers(quantity, price);
  EXPECT_EQ(business.CustomerCount(), 1 + quantity);
  EXPECT_EQ(Cash(), std::numeric_limits<double>::infinity());
  // Later purchases are still accepted.
  flat.AddCustomers(1, 1);
  EXPECT_EQ(flat.CustomerCount(), 2);
}

TEST_F(MultiBuyServiceTest, ATownSwitchForgetsTheCachedPrices) {
  Business& business = Built(1, 1);
  // Fills the price cache for business 1 in the main town, so that a stale entry would show up
  // later.
  EXPECT_DOUBLE_EQ(Buy().GetLevelUpTotalCost(business, 1), 200);
  // The event town has its own table for the same business id.
  config.businesses[0].costFrom0To100 = {100, 1, 2, 3, 4};
  // The event mode gets its time through this hook, so it is set before the switch.
  UserData::Services().utcNow = [this] { return Now(); };
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  // The business is looked up again, because the event town has its own business behind the same
  // id.
  Business& event = Built(1, 1);
  // With 1 customer the entry at index 2 applies, now 2; a price left in the cache would give 200.
  EXPECT_DOUBLE_EQ(Buy().GetLevelUpTotalCost(event, 1), 2);
}

}  // namespace
}  // namespace game
