/*
 * Exercises double cash as an end time kept in each town's data: adding hours moves the end, and
 * passing it switches the bonus off. The tests act through the service and then compare the town's
 * stored end, the service's remaining time and the economy's profit factor, which must agree.
 * Restarts and town switches check that the end is picked up again from the stored data.
 */
#include "game/services/bonus/DoubleCashService.h"

#include <gtest/gtest.h>

#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class DoubleCashServiceTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    StartTimedServices();
    // Added after the services have started, so updates raised during the start are not recorded.
    Service().OnDoubleCashStateUpdate.Add([this](bool running) { raised.push_back(running); });
  }
  static DoubleCashService& Service() { return DoubleCashService::Instance(); }
  std::shared_ptr<UserVariedData> Town() { return user->CurrentUserVariedData(); }
  std::vector<bool> raised;
};

TEST_F(DoubleCashServiceTest, EachVideoAddsFourHoursUpToTwelveHoursLeft) {
  struct Case {
    const char* name;
    std::optional<TimeSpan> left;  // none: nothing running
    double hoursAfter;
  };
  const Case cases[] = {
      {"nothing running", std::nullopt, 4},
      {"ended while closed", TimeSpan::FromHours(-1), 4},
      {"10 h 30 min left", TimeSpan::FromMinutes(630), 12},
      {"exactly 8 h left", TimeSpan::FromHours(8), 12},
      {"7 h left", TimeSpan::FromHours(7), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The end is written straight into the town's data, so the service has to refresh before the
    // hours are added. With 10.5 hours left, 4 more would make 14.5 and is cut to 12; an end one
    // hour in the past counts from now and gives 4, not 3.
    Town()->SetDoubleCashEndTime(c.left ? Now() + *c.left : DateTime::MinValue());
    Service().RefreshDoubleCashStatus();
    Service().AddDoubleCashHours(DoubleCashService::HoursOfPerDoubleCash);
    EXPECT_DOUBLE_EQ((Town()->DoubleCashEndTime() - Now()).TotalHours(), c.hoursAfter);
    EXPECT_DOUBLE_EQ(Service().RemainTimeSpan().TotalHours(), c.hoursAfter);
    EXPECT_TRUE(Service().EnableCashBonus());
    EXPECT_EQ(raised.back(), true);
  }
}

TEST_F(DoubleCashServiceTest, TheEconomyEarnsTwiceWhileItRunsAndTheEndClearsIt) {
  // MinValue means that nothing has run yet, while an end that was reached leaves Zero, as checked
  // at the bottom of this test.
  EXPECT_EQ(Service().RemainTimeSpan(), TimeSpan::MinValue()) << "no double cash in this run yet";
  EXPECT_DOUBLE_EQ(EconomyContext::Current().CurrentDoubleCashProfit(), 1.0);
  Service().AddDoubleCashHours(4);
  EXPECT_DOUBLE_EQ(EconomyContext::Current().CurrentDoubleCashProfit(), 2.0);
  // Drops the update from adding the hours, so the comparison below sees the end's single update
  // alone.
  raised.clear();
  Run(TimeSpan::FromHours(4) + FrameStep);
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_DOUBLE_EQ(EconomyContext::Current().CurrentDoubleCashProfit(), 1.0);
  EXPECT_TRUE(Town()->DoubleCashEndTime().IsMin());
  EXPECT_EQ(Service().RemainTimeSpan(), TimeSpan::Zero());
}

TEST_F(DoubleCashServiceTest, TheEndSurvivesARestartAndAnEndPassedWhileClosedTurnsItOff) {
  Service().AddDoubleCashHours(4);
  const DateTime end = Town()->DoubleCashEndTime();
  RestartThroughTheSave(TimeSpan::FromHours(1));
  EXPECT_TRUE(Service().EnableCashBonus());
  EXPECT_LT((end - Town()->DoubleCashEndTime()).TotalSeconds(), 1) << "saved to the second";
  EXPECT_NEAR(Service().RemainTimeSpan().TotalHours(), 3, 1e-3);
  // Three hours were left and four pass while closed, so the start finds the end already behind
  // it.
  RestartThroughTheSave(TimeSpan::FromHours(4));
  EXPECT_FALSE(Service().EnableCashBonus());
  EXPECT_DOUBLE_EQ(EconomyContext::Current().CurrentDoubleCashProfit(), 1.0);
  Service().AddDoubleCashHours(4);
  EXPECT_DOUBLE_EQ(Service().RemainTimeSpan().TotalHours(), 4);
}

TEST_F(DoubleCashServiceTest, EachTownKeepsItsOwnEnd) {
  Service().AddDoubleCashHours(4);
  const DateTime mainEnd = Town()->DoubleCashEndTime();
  EnterEventTown();
  EXPECT_FALSE(Service().EnableCashBonus()) << "none runs in the event town";
  Service().AddDoubleCashHours(8);
  EXPECT_DOUBLE_EQ(Service().RemainTimeSpan().TotalHours(), 8);
  // The main town's four hours go on while the event town is active, which leaves three on return.
  Run(TimeSpan::FromHours(1));
  EnterMainTown();
  EXPECT_TRUE(Service().EnableCashBonus());
  EXPECT_EQ(Town()->DoubleCashEndTime(), mainEnd);
  EXPECT_NEAR(Service().RemainTimeSpan().TotalHours(), 3, 1e-3);
  // One end task only: the main town's, three hours on.
  Run(TimeSpan::FromHours(3) + FrameStep);
  EXPECT_FALSE(Service().EnableCashBonus());
  // Four of the event town's eight hours have passed, so its end is still ahead and must not be
  // cleared along with the main town's.
  EXPECT_FALSE(user->EventUserData()->DoubleCashEndTime().IsMin()) << "the event town's end stays";
}

}  // namespace
}  // namespace game
