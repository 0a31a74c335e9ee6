/*
 * Checks which notifications are scheduled when the game is paused and that resuming cancels them.
 * Pausing makes the service work out delays from the times the boxes were opened and from the
 * timed event, and pass them to a plug-in that records them by id. In these cases ids 0 and 1
 * belong to the main town's box, 2 to the event town's box and 3 to the start of an event. Tests
 * set up the player first, then leave, then compare.
 */
#include "game/services/notification/GameNotificationService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/app/Application.h"
#include "game/services/notification/AndroidNotificationController.h"
#include "game/services/notification/NotificationService.h"
#include "platform/notification/NotificationPluginStandIn.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

using Plugin = platform::NotificationPluginStandIn;
constexpr std::int64_t MinuteMs = 60'000;
constexpr std::int64_t HourMs = 60 * MinuteMs;

class GameNotificationServiceTest : public testing::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    Plugin::Instance().Reset();
    NotificationService::ResetForTests();
    // The source reads the fixture's event each time it is asked, so a case can change the event
    // after this point.
    GameNotificationService::SetTimedEventSource([this] { return event; });
    // Called for its effect alone: Leave() does not touch the service, so it has to exist before
    // the first pause.
    GameNotificationService::Instance();
    user->FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  }
  void TearDown() override {
    // The source holds a pointer to this fixture and must not outlive it.
    GameNotificationService::SetTimedEventSource(nullptr);
    EconomyFixture::TearDown();
  }
  void OpenedMainBox(TimeSpan ago) { user->PermanentUserData()->StoreData()->SetFreeBoxLastOpenTime(Now() - ago); }
  void OpenedEventBox(TimeSpan ago) { user->EventUserData()->StoreData()->SetFreeBoxLastOpenTime(Now() - ago); }
  // The delays scheduled on leaving, by id.
  std::map<std::int32_t, std::int64_t> Leave() {
    // Scheduling happens within this call, so the records can be read straight after it.
    engine::Application::SetPaused(true);
    std::map<std::int32_t, std::int64_t> delays;
    for (const auto& [id, scheduled] : Plugin::Instance().ScheduledById()) {
      delays[id] = scheduled.delayMilliseconds;
    }
    return delays;
  }

  platform::testing::TempDataFolder folder;
  GameNotificationService::TimedEventNotice event;
};

TEST_F(GameNotificationServiceTest, TheMainTownBoxCallsBackAtTheEndOfItsFourHourPeriods) {
  struct Case {
    const char* name;
    std::optional<TimeSpan> openedAgo;
    std::map<std::int32_t, std::int64_t> delays;
  };
  // Id 0 falls 4 hours after opening, id 1 on the next multiple of 4 hours from 8 on. One hour
  // after opening that leaves 3 and 7 hours; after 5 h 30 min only the 8-hour mark is ahead, in
  // 150 minutes; after 25 hours it is the 28-hour mark, in 3.
  const Case cases[] = {
      {"1 h after opening", TimeSpan::FromHours(1), {{0, 3 * HourMs}, {1, 7 * HourMs}}},
      {"5 h 30 min after", TimeSpan::FromMinutes(330), {{1, 150 * MinuteMs}}},
      {"25 h after", TimeSpan::FromHours(25), {{1, 3 * HourMs}}},
      {"exactly 4 h after: the ready box is not scheduled at once", TimeSpan::FromHours(4), {{1, 4 * HourMs}}},
      {"never opened", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resuming first makes the next Leave() a real change to paused and clears what the previous
    // case scheduled.
    engine::Application::SetPaused(false);
    // The cases share one player, so the time is put back to the minimum value, which counts as
    // never opened.
    user->PermanentUserData()->StoreData()->SetFreeBoxLastOpenTime(DateTime::MinValue());
    if (c.openedAgo) {
      OpenedMainBox(*c.openedAgo);
    }
    EXPECT_EQ(Leave(), c.delays);
  }
}

TEST_F(GameNotificationServiceTest, EventNotificationsComeFromSeasonSixOn) {
  const DateTime start = Now() + TimeSpan::FromHours(5);
  struct Case {
    const char* name;
    int season;
    EventState state;
    std::optional<TimeSpan> eventBoxOpenedAgo;
    std::map<std::int32_t, std::int64_t> delays;
  };
  // The event box takes 2 hours: opened 30 minutes ago it has 90 left, never opened it gets the
  // full 2 hours, and after 3 hours nothing is left to announce. While waiting, the delay is the
  // time to the event's start.
  const Case cases[] = {
      {"season 5, ongoing", 5, EventState::Ongoing, TimeSpan::FromMinutes(30), {}},
      {"ongoing, box opened 30 min ago: its own 2 hours", 6, EventState::Ongoing, TimeSpan::FromMinutes(30),
       {{2, 90 * MinuteMs}}},
      {"ongoing, box never opened", 6, EventState::Ongoing, std::nullopt, {{2, 2 * HourMs}}},
      {"ongoing, box ready already", 6, EventState::Ongoing, TimeSpan::FromHours(3), {}},
      {"ready to claim", 6, EventState::ReadyToClaim, std::nullopt, {}},
      {"waiting", 6, EventState::Waiting, std::nullopt, {{3, 5 * HourMs}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application::SetPaused(false);
    user->PermanentUserData()->SetActiveSeasonIndex(c.season);
    user->EventUserData()->StoreData()->SetFreeBoxLastOpenTime(DateTime::MinValue());
    if (c.eventBoxOpenedAgo) {
      OpenedEventBox(*c.eventBoxOpenedAgo);
    }
    event = {c.state, start, "Donut Fair"};
    EXPECT_EQ(Leave(), c.delays);
  }
  // The last case, still scheduled.
  EXPECT_EQ(Plugin::Instance().ScheduledById().at(3).message, "Donut Fair is open now. Come to join us!");
  // The log gives the delay in seconds: 5 hours are 18,000.
  EXPECT_TRUE(Logged("notify in 18000"));
}

TEST_F(GameNotificationServiceTest, SwitchedOffSchedulesNothingButResumeStillCancelsAll) {
  OpenedMainBox(TimeSpan::FromHours(1));
  user->SettingSwicher()->SetNotificationOn(false);
  EXPECT_TRUE(Leave().empty());
  // With the switch off, leaving does not even initialise the notifications; the first leave with
  // it on does.
  EXPECT_FALSE(NotificationService::notificationInited());

  user->SettingSwicher()->SetNotificationOn(true);
  engine::Application::SetPaused(false);
  // The box opened an hour ago gives both of its notifications, ids 0 and 1.
  EXPECT_EQ(Leave().size(), 2u);
  EXPECT_TRUE(NotificationService::notificationInited());
  engine::Application::SetPaused(false);
  EXPECT_TRUE(Plugin::Instance().ScheduledById().empty());
  EXPECT_EQ(Plugin::Instance().Journal().Lines().back(), "CancelAllNotifications");
}

TEST_F(GameNotificationServiceTest, APlugInCallCarriesTheTwelveArguments) {
  OpenedMainBox(TimeSpan::FromHours(1));
  Leave();
  const Plugin::Scheduled expected{0,          3 * HourMs,  "🎁Free Box", "Free box is ready! Come and open it!",
                                   "",         1,           1,            1,
                                   "app_icon", "anp_bell",  0,            AndroidNotificationController::MainActivityClassName};
  // The whole record is compared, so a change to any one argument fails here.
  EXPECT_EQ(Plugin::Instance().ScheduledById().at(0), expected);
  EXPECT_TRUE(Logged("NotificationService: Free box is ready! Come and open it!"));

  AndroidNotificationInfo custom;
  custom.Id = 9;
  // The fraction of a millisecond is cut off, not rounded: 1500.9 is sent as 1500.
  custom.Delay = TimeSpan::FromMilliseconds(1500.9);
  custom.SmallIcon = NotificationIcon::Message;
  // Red 1 becomes FF, green 0.5 is 127.5 of 255 and rounds up to 80 in hex, blue is 00. The alpha
  // of 0.2 is dropped, which leaves 0xFF8000.
  custom.SmallIconColor = engine::Color(1, 0.5f, 0, 0.2f);
  custom.Sound = false;
  // Sent directly, without a pause of its own. The game is still paused from Leave(), so no resume
  // has cancelled the record.
  AndroidNotificationController::SendCustom(custom);
  const Plugin::Scheduled& sent = Plugin::Instance().ScheduledById().at(9);
  EXPECT_EQ(sent.delayMilliseconds, 1500);
  EXPECT_EQ(sent.smallIconName, "anp_message");
  EXPECT_EQ(sent.smallIconColor, 0xFF8000);
  EXPECT_EQ(sent.sound, 0);
}

}  // namespace
}  // namespace game
