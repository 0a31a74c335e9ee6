/*
 * Follows the free bonus from its unlock through claim, refusal, waiting interval and daily cap.
 * Whether it is on offer depends on the town's stored last time and day count together with the
 * remote configuration, so the tests change one of these and then refresh, run frames, switch town
 * or restart. The recorded state updates show when an offer appears and disappears.
 */
#include "game/services/bonus/FreeBonusService.h"

#include <gtest/gtest.h>

#include "game/services/EventBus.h"
#include "tests/game/services/TimedServicesFixture.h"

namespace game {
namespace {

class FreeBonusServiceTest : public testing::TimedServicesFixture {
 protected:
  void SetUp() override {
    TimedServicesFixture::SetUp();
    StartTimedServices();
    Service().OnFreeBonusStateUpdate.Add([this](bool available) { raised.push_back(available); });
  }
  static FreeBonusService& Service() { return FreeBonusService::Instance(); }
  std::shared_ptr<FreeBonusData> Data() { return user->CurrentUserVariedData()->FreeBonusData(); }
  // Reads the test's own remote record for the main town only. An edit to that record shows here
  // at once, but reaches the configuration cache only through ApplyRemote.
  const FreeBonusConfig& Config() const { return *remote.bonus_config->main_map->free_bonus; }
  // The switch is set before the event goes out, so a listener that checks it finds the bonus
  // unlocked.
  void Unlock() {
    user->FeatureSwitcher()->SetIsFreeBonusUnlocked(true);
    EventBus::Instance().HandleNewEventUnlocked(EventType::FREE_BONUS_UNLOCKED);
  }
  // Claims with a confirmation that runs the claim at once, twice.
  std::shared_ptr<RewardInfo> Claim() {
    // Stays null if the confirmation is never called, which the callers can test for. The second
    // claim call must neither credit nor count again.
    std::shared_ptr<RewardInfo> shown;
    EXPECT_TRUE(Service().TryClaimFreeBonus([&](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
      shown = reward;
      claim();
      claim();
    }));
    return shown;
  }
  std::vector<bool> raised;
};

TEST_F(FreeBonusServiceTest, OfferedOnceUnlockedAndClaimedForTheConfiguredCola) {
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  EXPECT_FALSE(Service().TryClaimFreeBonus([](auto, auto) { FAIL() << "nothing on offer"; }));
  Unlock();
  ASSERT_TRUE(Service().IsFreeBonusAvailable());
  EXPECT_TRUE(Service().TryClaimFreeBonus(nullptr)) << "no callback: true, and nothing else";
  EXPECT_TRUE(Data()->LastObtainTime().IsMin());
  const int cola = user->Cola();
  const auto reward = Claim();
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->RewardItems.size(), 1u);
  EXPECT_TRUE(reward->RewardItems.front().IsColaReward());
  EXPECT_EQ(reward->RewardItems.front().AmountAsInt(), Config().reward_cola_amount);
  EXPECT_EQ(reward->LumoBoxType, LumoBoxType::None);
  EXPECT_EQ(user->Cola(), cola + Config().reward_cola_amount) << "credited once";
  EXPECT_EQ(Data()->ObtainTimesOfDay(), 1);
  EXPECT_EQ(Data()->LastObtainTime(), Now());
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  // Back after the interval.
  Run(TimeSpan::FromSeconds(static_cast<double>(Config().interval_time_in_seconds)) + FrameStep);
  EXPECT_TRUE(Service().IsFreeBonusAvailable());
  // True from the unlock, false from the claim, true after the interval; the repeated claim call
  // adds no entry.
  EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(FreeBonusServiceTest, TurningItDownStartsTheIntervalWithoutCounting) {
  Unlock();
  Service().LoseCurrentFreeBonus();
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  EXPECT_EQ(Data()->ObtainTimesOfDay(), 0);
  EXPECT_EQ(Data()->LastObtainTime(), Now());
  // One second short of the interval the bonus is still away; the two seconds after that carry the
  // clock one second past it.
  Run(TimeSpan::FromSeconds(static_cast<double>(Config().interval_time_in_seconds) - 1));
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  Run(TimeSpan::FromSeconds(2));
  EXPECT_TRUE(Service().IsFreeBonusAvailable());
}

TEST_F(FreeBonusServiceTest, TheDaysCountStartsAgainOnAnotherCalendarDate) {
  Unlock();
  struct Case {
    const char* name;
    TimeSpan lastAgo;  // MinValue: none stored
    int countBefore;
    bool offered;
    int countAfter;
  };
  // The count is reset by a change of calendar date, not by elapsed time. An hour ago is still
  // today because the fixture starts at midday, and 31 days ago must count as another day even
  // where the day of the month is the same.
  const int max = Config().max_reward_times_per_day;
  const Case cases[] = {
      {"capped an hour ago", TimeSpan::FromHours(1), max, false, max},
      {"capped yesterday", TimeSpan::FromDays(1), max, true, 0},
      {"capped on this day of last month", TimeSpan::FromDays(31), max, true, 0},
      {"no time stored after a season change", TimeSpan::MinValue(), max, true, 0},
      {"within the interval", TimeSpan::FromSeconds(10), 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MinValue marks a case without a stored time, so it is passed on as such and not subtracted
    // from the clock.
    Data()->SetLastObtainTime(c.lastAgo == TimeSpan::MinValue() ? DateTime::MinValue() : Now() - c.lastAgo);
    Data()->SetObtainTimesOfDay(c.countBefore);
    Service().RefreshFreeBonusStatus();
    EXPECT_EQ(Service().IsFreeBonusAvailable(), c.offered);
    EXPECT_EQ(Data()->ObtainTimesOfDay(), c.countAfter);
  }
  // Fixed dates cover what the table can't guarantee on every run date: the same day number in two
  // months differs, and 11 and 12 o'clock on one date do not.
  EXPECT_TRUE(FreeBonusService::IsAnotherDay(DateTime::FromCivil(2026, 1, 1, 12), DateTime::FromCivil(2026, 2, 1, 12)));
  EXPECT_FALSE(FreeBonusService::IsAnotherDay(DateTime::FromCivil(2026, 2, 1, 11), DateTime::FromCivil(2026, 2, 1, 12)));
}

TEST_F(FreeBonusServiceTest, TheLastBonusOfTheDayLeavesNoTask) {
  Unlock();
  // One below the cap, so the claim reaches it and the bonus stays away even after two intervals.
  Data()->SetObtainTimesOfDay(Config().max_reward_times_per_day - 1);
  Claim();
  Run(TimeSpan::FromSeconds(static_cast<double>(Config().interval_time_in_seconds) * 2));
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  // Moving the stored time back a day stands in for a new date without moving the clock. The
  // service only sees this direct write when it refreshes.
  Data()->SetLastObtainTime(Data()->LastObtainTime() - TimeSpan::FromDays(1));
  Service().RefreshFreeBonusStatus();
  EXPECT_TRUE(Service().IsFreeBonusAvailable());
}

TEST_F(FreeBonusServiceTest, ZeroIntervalOffersItAgainAtTheNextFrame) {
  remote.bonus_config->main_map->free_bonus->interval_time_in_seconds = 0;
  ApplyRemote();
  Unlock();
  Claim();
  // Even with no interval the claim withdraws the offer for the rest of the frame.
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  Run(FrameStep);
  EXPECT_TRUE(Service().IsFreeBonusAvailable());
}

TEST_F(FreeBonusServiceTest, ASwitchIntoATownWhereTheBonusIsOffOrCappedWithdrawsTheOffer) {
  Unlock();
  ASSERT_TRUE(Service().IsFreeBonusAvailable());
  remote.bonus_config->event_map->free_bonus->enable = false;
  ApplyRemote();
  EnterEventTown();
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  // False although there is no callback, because nothing is on offer; with an offer the same call
  // returns true.
  EXPECT_FALSE(Service().TryClaimFreeBonus(nullptr));
  EnterMainTown();
  EXPECT_TRUE(Service().IsFreeBonusAvailable());

  // Switched on again so that the cap alone can be the reason for the missing offer below. The
  // event town's record is filled while the main town is active and read on entering.
  remote.bonus_config->event_map->free_bonus->enable = true;
  ApplyRemote();
  user->EventUserData()->FreeBonusData()->SetLastObtainTime(Now());
  user->EventUserData()->FreeBonusData()->SetObtainTimesOfDay(remote.bonus_config->event_map->free_bonus->max_reward_times_per_day);
  EnterEventTown();
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
}

TEST_F(FreeBonusServiceTest, TheDaysCountAndTheIntervalSurviveARestart) {
  Unlock();
  Claim();
  RestartThroughTheSave(TimeSpan::FromMinutes(10));
  EXPECT_FALSE(Service().IsFreeBonusAvailable());
  EXPECT_EQ(Data()->ObtainTimesOfDay(), 1);
  // The ten minutes closed count towards the interval, so only the rest has to pass. This needs a
  // configured interval longer than ten minutes.
  Run(TimeSpan::FromSeconds(static_cast<double>(Config().interval_time_in_seconds)) - TimeSpan::FromMinutes(10) + FrameStep);
  EXPECT_TRUE(Service().IsFreeBonusAvailable());
}

}  // namespace
}  // namespace game
