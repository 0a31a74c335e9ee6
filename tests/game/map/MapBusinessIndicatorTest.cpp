/*
 * Tests the production display of a site: the multiplier text, the choice between progress bar and
 * fast spinner, the fill of the bar, and the zooms played when breakpoints are reached.
 * Breakpoints go from the business to the site, which plays one and queues the rest, and the
 * indicator shows the zoom of the one being played. Currency rewards are offset in the HUD as soon
 * as the breakpoint is reached and released when its zoom gets to the reward or is interrupted.
 * The tests therefore watch the queue length and the released groups side by side.
 */
#include "game/map/MapBusinessIndicator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/FormatUtils.h"
#include "game/map/MapHudHooks.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

TEST(MapBusinessIndicatorText, TheMultiplierShowsTwoDecimalsAtMost) {
  // Trailing zeros are dropped, so 2.0 gives x2, but the zero of 10 stays. 1.125 is exact in
  // binary and lies halfway between two results; the expected one is the even 1.12.
  const std::pair<double, const char*> cases[] = {{1.5, "x1.5"}, {1.234, "x1.23"}, {2.0, "x2"}, {1.125, "x1.12"}, {10.0, "x10"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(MapBusinessIndicator::MultiplierText(amount), text) << amount;
  }
}

class MapBusinessIndicatorTest : public MapFixture {
 protected:
  void TearDown() override {
    // The hooks are shared and capture locals of the test that set them, so they are cleared
    // before the next one.
    MapHudHooks::Current() = MapHudHooks{};
    MapFixture::TearDown();
  }
  // A built business of the given cycle on a one-site map, after its build effect.
  Business& Built(double duration, bool automated) {
    // Replaces both lists before the start, so that the map has a single site and Site(0) belongs
    // to business 1.
    config.businesses = {testing::WorkedBusiness(1, duration)};
    config.season = {testing::WorkedSeasonEntry(1)};
    Start();
    BuildMapOfCurrentBusinesses();
    Business& business = MapBusiness();
    SetCash(business.BuildCost());
    EXPECT_TRUE(business.Build());
    business.Data()->SetHasAutoCollect(automated);
    engine::Application::RunFrames(BuildEffectFrames);
    return business;
  }
  MapBusinessIndicator& indicator() { return *Site(0)._mapBusinessIndicator; }
};

TEST_F(MapBusinessIndicatorTest, OnlyAnAutomatedCycleBelowHalfASecondSpins) {
  struct Case {
    double duration;
    bool automated;
    bool spinner;
  };
  // The limit is strict: 0.4 s spins and 0.5 s does not. Speed alone is not enough either, as 0.4
  // s without automation keeps the normal bar.
  const Case cases[] = {{0.4, true, true}, {0.5, true, false}, {0.4, false, false}, {60, true, false}};
  // Ids start at 1, cases and sites at 0, so business 3 uses cases[2] and Site(2).
  for (int id = 1; id <= 4; ++id) {
    config.businesses.push_back(testing::WorkedBusiness(id, cases[id - 1].duration));
    config.season.push_back(testing::WorkedSeasonEntry(id));
  }
  Start();
  BuildMapOfCurrentBusinesses();
  for (int id = 1; id <= 4; ++id) {
    const Case& c = cases[id - 1];
    SCOPED_TRACE(::testing::Message() << c.duration << " automated " << c.automated);
    Business& business = MapBusiness(id);
    SetCash(business.BuildCost());
    ASSERT_TRUE(business.Build());
    business.Data()->SetHasAutoCollect(c.automated);
    MapBusinessIndicator& shown = *Site(id - 1)._mapBusinessIndicator;
    // Refreshes by hand, since no frame runs between building and reading the display.
    shown.RefreshProductionState();
    EXPECT_EQ(shown.ShowsHighSpeed(), c.spinner);
    EXPECT_EQ(shown._normalSpeedProducationState->activeSelf(), !c.spinner);
  }
}

TEST_F(MapBusinessIndicatorTest, TheBarFillsWithTheCycleAndTheHighlightWaitsForACollect) {
  Business& business = Built(60, false);
  EXPECT_TRUE(indicator()._incomeTrans->activeSelf());
  EXPECT_EQ(indicator()._incomeElementText->text, FormatUtils::MoneyToString(business.ProductionRevenue(), 2));
  Run(TimeSpan::FromSeconds(30));
  // Half the cycle and the time of the build effect.
  EXPECT_FLOAT_EQ(indicator()._productionProgressImage->fillAmount, static_cast<float>(business.ProductingPercent()));
  EXPECT_GT(indicator()._productionProgressImage->fillAmount, 0.5f);
  // The upper bound shows that the cycle is still running, so the missing highlight below is not a
  // matter of a late redraw.
  EXPECT_LT(indicator()._productionProgressImage->fillAmount, 0.9f);
  EXPECT_FALSE(indicator()._producationHighLightImage->activeSelf());
  // 30 s and 31 s are more than the 60 s cycle. Without automation the finished cycle waits for a
  // collect, and that turns the highlight on.
  Run(TimeSpan::FromSeconds(31));
  EXPECT_TRUE(indicator()._producationHighLightImage->activeSelf());
}

TEST_F(MapBusinessIndicatorTest, BreakpointsPlayTheirZoomsOneAfterAnotherInTheOrderReached) {
  Business& business = Built(60, false);
  business.AddCustomers(4, 0);  // 5: speed x2
  business.AddCustomers(5, 0);  // 10: revenue x3
  engine::Application::StepFrame();
  BusinessItem& site = Site(0);
  EXPECT_TRUE(site.PlayingBreakpointAnim());
  // The first breakpoint is being played and no longer counts as queued, so only the second is
  // left.
  EXPECT_EQ(site.QueuedBreakpoints(), 1u);
  EXPECT_EQ(indicator()._permanentBonusText->text, "x2");
  // By now the first zoom is over and the second has begun. The queue is empty from the start of
  // the last zoom, not from its end.
  Run(TimeSpan::FromSeconds(4));
  EXPECT_EQ(indicator()._permanentBonusText->text, "x3");
  EXPECT_EQ(site.QueuedBreakpoints(), 0u);
  Run(TimeSpan::FromSeconds(5));
  EXPECT_FALSE(site.PlayingBreakpointAnim());
  EXPECT_FALSE(indicator().Zooming());
}

TEST_F(MapBusinessIndicatorTest, ABreakpointOutOfSightCompletesAtOnce) {
  Business& business = Built(60, false);
  // The map is hidden before the breakpoints are reached, so neither zoom could be seen.
  map->sceneObject().SetActive(false);
  business.AddCustomers(4, 0);
  business.AddCustomers(5, 0);
  // A visible zoom takes seconds, so an empty queue after three frames means that both were
  // completed without playing.
  engine::Application::RunFrames(3);
  EXPECT_FALSE(Site(0).PlayingBreakpointAnim());
  EXPECT_EQ(Site(0).QueuedBreakpoints(), 0u);
  map->sceneObject().SetActive(true);
  engine::Application::StepFrame();
  // Showing the map again must not replay what was completed while it was hidden.
  EXPECT_FALSE(indicator().Zooming());
}

TEST_F(MapBusinessIndicatorTest, TheSiteOffsetsCurrencyRewardsAndAnInterruptReleasesOnlyItsOwn) {
  Business& business = Built(60, false);
  std::vector<std::pair<UserData::Currency, double>> added;
  std::vector<int> cleared;
  // The groups are handed out as 10 for the first breakpoint and 11 for the second, so the cleared
  // list tells whose offset was released.
  int nextGroup = 10;
  // The returned number is the site's only handle on the offset; it has to pass the same number
  // back to release it.
  MapHudHooks::Current().AddCurrencyOffset = [&](UserData::Currency currency, double amount) {
    added.emplace_back(currency, amount);
    return nextGroup++;
  };
  MapHudHooks::Current().ClearCurrencyOffsetGroup = [&](UserData::Currency, int group) { cleared.push_back(group); };
  auto reward = std::make_shared<RewardInfo>();
  RewardItem cash;
  cash.PropType = PropType::Currency;
  cash.RewardId = 1;
  cash.RewardAmount = 250.0;
  RewardItem card;
  card.PropType = PropType::BusinessCard;
  // The card is no currency and gets no offset, so two breakpoints with this reward make two
  // entries and not four.
  reward->RewardItems = {cash, card};
  // Raises the event directly, so the reward can be chosen freely and no customers have to be
  // added.
  business.OnBreakpointReached.Invoke(testing::BreakpointAt(5, testing::Perk(BonusType::SpeedProfit, 2)), reward);
  business.OnBreakpointReached.Invoke(testing::BreakpointAt(10, testing::Perk(BonusType::SpeedProfit, 3)), reward);
  // Both offsets exist before a frame has run, including that of the breakpoint still to be
  // queued. The amount is negative, 250 becoming -250, to keep the reward out of the shown sum for
  // now.
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0], std::make_pair(UserData::Currency::Cash, -250.0));
  // This frame starts the first zoom, which gives the interrupt below something to stop.
  engine::Application::StepFrame();
  Site(0).InterruptAnimation();
  EXPECT_EQ(cleared, std::vector<int>{10});  // the second breakpoint's group 11 waits for its own zoom
  EXPECT_FALSE(indicator().Zooming());
  EXPECT_EQ(Site(0).QueuedBreakpoints(), 1u);
  // The next breakpoint plays the queue on; without a flight its offsets are released at its reward step.
  business.OnBreakpointReached.Invoke(testing::BreakpointAt(25, testing::Perk(BonusType::SpeedProfit, 4)), nullptr);
  // Long enough for two zooms: the one left in the queue and the one just added. Group 11 is
  // released on the way, after 10.
  Run(TimeSpan::FromSeconds(9));
  EXPECT_EQ(cleared, (std::vector<int>{10, 11}));
  EXPECT_EQ(Site(0).QueuedBreakpoints(), 0u);
  EXPECT_FALSE(Site(0).PlayingBreakpointAnim());
}

}  // namespace
}  // namespace game
