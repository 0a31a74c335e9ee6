/*
 * Checks how event scores are written as text, then runs the event service against the devserver
 * that each fixture holds. A fixture test prepares the player's saved event and balances, starts
 * the service and pumps until no request is in flight; only then does it read the state the
 * service has settled on. Claims and score uploads change the shared player data, so balances are
 * compared before and after. The last test does without the fixture and destroys the service and
 * the player data in both orders.
 */
#include "game/services/event/EventService.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "game/core/FormatUtils.h"
#include "game/online/account/SnsAccountService.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LoginAPI.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/NetworkManager.h"
#include "game/player/PrefsHelper.h"
#include "game/services/EventBus.h"
#include "game/services/event/EventScoreText.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/online/backend/DevServerPeer.h"

namespace game {
namespace {

using tests::BackendTestSetup;
using tests::DevServerPeer;

TEST(EventScoreText, ScoresAreSplitIntoThousandsAndWrittenWithAPoint) {
  // A language whose decimal mark is a comma, where the machine has one.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and changes nothing where this locale is missing; the cases then run
  // under the current one and must still pass.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    double score;
    const char* number;
    int unit;
  };
  // 1,234,567 becomes 1.234567 with unit 2 and is written "1.23". Exactly 1000 keeps unit 0, so
  // only larger scores are split. 999.999 also keeps unit 0, because the unit is chosen before the
  // text is rounded up to "1000".
  const Case cases[] = {{1'234'567.0, "1.23", 2}, {1000, "1000", 0}, {1500.5, "1.5", 1}, {0, "0", 0}, {999.999, "1000", 0}};
  for (const Case& c : cases) {
    double number = c.score;
    int unit = 0;
    FormatUtils::FixNumberLowerThan1000(number, unit);
    EXPECT_EQ(EventScoreNumberText(number), c.number) << c.score;
    EXPECT_EQ(unit, c.unit) << c.score;
  }
  // The name had to be copied into a string, since a later setlocale call may overwrite the buffer
  // that the first one returned.
  std::setlocale(LC_ALL, before.c_str());
}

// The event service of a player in season 6 over the devserver's events: "donut_1" runs,
// "donut_0" has finished.
class EventServiceTest : public testing::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    auto login = DevServerPeer::Await<LoginAPOutput>([](auto ok, auto fail) { Client::Login(ok, fail); });
    ASSERT_TRUE(login.output);
    user->FeatureSwitcher()->SetIsTimeLimitedEventUnlocked(true);
    EventService::Instance().OnTimedEventStateUpdate.Add([this](EventState state) { updates.push_back(state); });
  }
  // Stores an event as the one the player has entered, so it has to run before StartAndWait. The
  // status is "ongoing" whatever the id: the tests show that the backend's answer decides, not
  // this saved text.
  void Save(const std::string& eventId, const std::string& breakpoints = "") {
    EventCurrentEventInfo info;
    info.event_id = eventId;
    info.status = "ongoing";
    // The reward config is optional and has to be created before the list inside it can be
    // assigned.
    info.reward_config.emplace();
    info.reward_config->event_breakpoint_reward_list = breakpoints;
    info.SaveTo(*user->LastTimeLimitedEventData());
  }
  void StartAndWait() {
    EventService::Instance().Initialize();
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
  }

  DevServerPeer peer;
  // A repeated SetUp does not clear this list, so it is compared only in a test that starts the
  // service once.
  std::vector<EventState> updates;
};

TEST_F(EventServiceTest, APlayerWhoEnteredNoEventFollowsTheFeeds) {
  StartAndWait();
  EventService& events = EventService::Instance();
  EXPECT_EQ(events.TimedEventState(), EventState::Ongoing);
  EXPECT_EQ(events.TimedEvent()->event_id, "donut_1");
  EXPECT_EQ(events.ThemeOfRecentlyEngagedEvent(), EventTheme::Donut);
  const auto& bonus = LumoConfigCache::Instance().RemoteConfig().bonus_config;
  ASSERT_TRUE(bonus && bonus->event_map);
  ASSERT_TRUE(events.EventBreakpointRewardItems());
  EXPECT_EQ(events.EventBreakpointRewardItems()->size(), 3u);
  // Exactly one update is expected: the change to Ongoing is announced once, with no state in
  // between.
  EXPECT_EQ(updates, std::vector<EventState>{EventState::Ongoing});
  EXPECT_EQ(events.EventColaRewardAmount(), 0);
  EXPECT_FALSE(events.TryClaimEventReward());
}

TEST_F(EventServiceTest, OnlyAnEventTheBackendCallsGoneOrFinishedBecomesClaimable) {
  struct Case {
    const char* name;
    const char* savedId;
    bool serverUp;
    EventState state;
  };
  const Case cases[] = {
      {"the entered event has finished", "donut_0", true, EventState::ReadyToClaim},
      {"the backend no longer knows it (955)", "donut_gone", true, EventState::ReadyToClaim},
      {"the entered event still runs", "donut_1", true, EventState::Ongoing},
      {"no answer: as it was (last: the server stays down)", "donut_0", false, EventState::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp for this test, so each case first undoes the previous one. The
    // final SetUp is matched by gtest's own TearDown.
    TearDown();
    SetUp();
    if (!c.serverUp) {
      // The server can stop only after SetUp, whose login needs it. The peer belongs to the whole
      // test and not to one case, hence the place at the end of the table.
      peer.server.Stop();
    }
    Save(c.savedId);
    StartAndWait();
    EXPECT_EQ(EventService::Instance().TimedEventState(), c.state);
  }
}

TEST_F(EventServiceTest, TheClaimPaysTheReachedThresholdsAndTheColaAndWipesTheEventTown) {
  struct Case {
    int reached;
    int eventCola;
    int coins;
    int cola;
  };
  // Rewards: 20 coins, 100 cola, 50 coins; the payout is the event town's cola / 4 up to 500.
  const Case cases[] = {
      {0, 3, 0, 0}, {2, 1999, 20, 100 + 499}, {3, 2000, 70, 100 + 500}, {5, 10'000, 70, 100 + 500},
  };
  // The division drops the fraction: 1999 / 4 gives 499, and 3 / 4 gives 0. 10,000 / 4 would be
  // 2500 and is held at 500. A reached count of 5, above the three rewards, pays the same 20 + 50
  // coins and 100 cola as a count of 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached);
    TearDown();
    SetUp();
    // The last number of each entry is the amount; the middle one tells coins (2) from cola (3).
    // The finished event "donut_0" is what makes the claim possible.
    Save("donut_0", "1:2:20;1:3:100;1:2:50");
    user->LastTimeLimitedEventData()->SetReachedCashRequirementBreakpointCount(c.reached);
    user->EventUserData()->SetCola(c.eventCola);
    // The amount does not enter the payout; it is there so that the wipe to 0 can be seen below.
    user->EventUserData()->SetCash(123);
    StartAndWait();
    EventService& events = EventService::Instance();
    ASSERT_EQ(events.TimedEventState(), EventState::ReadyToClaim);
    const int coins = user->Coins();
    const int cola = user->PermanentUserData()->Cola();
    EXPECT_TRUE(events.TryClaimEventReward());
    EXPECT_EQ(user->Coins() - coins, c.coins);
    EXPECT_EQ(user->PermanentUserData()->Cola() - cola, c.cola);
    EXPECT_EQ(user->EventUserData()->Cash(), 0);
    EXPECT_TRUE(user->LastTimeLimitedEventData()->EventId().empty());
    EXPECT_FALSE(events.TryClaimEventReward());  // once
    // The next sync follows the feeds again.
    ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
    EXPECT_EQ(events.TimedEventState(), EventState::Ongoing);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(EventServiceTest, EnteringTheEventTownTiesThePlayerToItAndItsBoardTakesTheScore) {
  StartAndWait();
  EventService& events = EventService::Instance();
  ASSERT_EQ(events.TimedEventState(), EventState::Ongoing);
  // The score has to be in place before the content switch, because the switch itself starts the
  // upload.
  user->EventUserData()->SetHistoryObtainedCash(1'234'567.0);
  // The switch raises the content change once: one first-entry upload, whose reply decides.
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  // Checked before any pumping: the player is tied to the event at once, while being engaged has
  // to wait for the server's reply.
  EXPECT_EQ(user->LastTimeLimitedEventData()->EventId(), "donut_1");
  // The first entry sends the score; once it is accepted the player counts as engaged.
  ASSERT_TRUE(BackendTestSetup::PumpUntil([&] { return user->LastTimeLimitedEventData()->HasEngagedEvent(); }));

  ILeaderBoard& board = events.FindLeaderBoardByContentMode(UserData::Content::TimeLimitedEvent);
  EXPECT_NE(&board, &events.FindLeaderBoardByContentMode(UserData::Content::Permanent));
  int unchanged = 0;
  // The callback runs inside this call, without pumping. An empty output means that nothing was
  // sent, and it adds 1 to the count.
  board.UpdateUserScore([&](const std::optional<EventUpdateScoreAPIOutput>& output) { unchanged += !output; },
                        nullptr);
  EXPECT_EQ(unchanged, 1);  // not above the score sent

  auto top = DevServerPeer::Await<LeaderBoardAPIOutput>(
      [&](auto ok, auto fail) { board.RefreshGeneralUsersLeaderBoard(ok, fail); });
  ASSERT_TRUE(top.output);
  ASSERT_FALSE(top.output->top_list.empty());
  // The 1,234,567 set above comes back already split: 1.23 and unit index 2, both as text.
  EXPECT_EQ(top.output->top_list[0].score_number_part, "1.23");
  EXPECT_EQ(top.output->top_list[0].score_unit_part, "2");
  EXPECT_TRUE(board.CachedLeaderBoardAPIOutput());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The permanent event runs once a social account is bound; its board ranks by the main town's
// season and the first accepted score is remembered on the device.
TEST_F(EventServiceTest, TheBoundPlayerJoinsThePermanentEventAndItsBoardTakesTheSeason) {
  std::vector<EventState> permanent;
  EventService& events = EventService::Instance();
  events.OnPermanentEventStateUpdate.Add([&](EventState state) { permanent.push_back(state); });
  user->PermanentUserData()->SetActiveSeasonIndex(4);
  StartAndWait();
  EXPECT_EQ(events.PermanentEventState(), EventState::None);
  ILeaderBoard& board = events.FindLeaderBoardByContentMode(UserData::Content::Permanent);
  int answered = 0;
  // Both callbacks count, so 0 proves that the call neither succeeded nor failed but was dropped
  // without an answer.
  board.UpdateUserScore([&](const auto&) { ++answered; }, [&](const auto&) { ++answered; });
  EXPECT_EQ(answered, 0) << "nothing is sent before the event runs";

  // The flag is set before the update is raised, so that a listener reading it already finds the
  // account bound.
  SnsAccountService::Instance().SetHasBindFbAccount(true);
  SnsAccountService::Instance().OnFbBindedStateUpdate.Invoke(true);
  ASSERT_TRUE(BackendTestSetup::PumpUntil([] { return NetworkManager::Instance().InFlightCount() == 0; }));
  ASSERT_EQ(events.PermanentEventState(), EventState::Ongoing);
  EXPECT_EQ(events.PermanentEvent()->event_id, "permanent_1");
  EXPECT_EQ(permanent, std::vector<EventState>{EventState::Ongoing});
  EXPECT_TRUE(PrefsHelper::Instance().HasEngagedPermanentEvent());

  // Season 4 was sent at the start: again 4 sends nothing, 5 is sent.
  struct Case {
    int season;
    bool sent;
  };
  // The order matters, as each case is measured against the last score sent: 4 equals it, 5 is
  // above it, and the second 5 equals it again.
  for (const Case c : {Case{4, false}, Case{5, true}, Case{5, false}}) {
    user->PermanentUserData()->SetActiveSeasonIndex(c.season);
    auto reply = DevServerPeer::Await<std::optional<EventUpdateScoreAPIOutput>>(
        [&](auto ok, auto fail) { board.UpdateUserScore(ok, fail); });
    // Two optionals are nested here: the outer one says that an answer came, the inner one whether
    // a score was really sent.
    ASSERT_TRUE(reply.output) << c.season;
    EXPECT_EQ(reply.output->has_value(), c.sent) << c.season;
  }
  auto top = DevServerPeer::Await<LeaderBoardAPIOutput>(
      [&](auto ok, auto fail) { board.RefreshGeneralUsersLeaderBoard(ok, fail); });
  ASSERT_TRUE(top.output && !top.output->top_list.empty());
  EXPECT_EQ(top.output->top_list[0].score_number_part, "5");
  EXPECT_EQ(top.output->top_list[0].score_unit_part, "0");
}

TEST(EventServiceLifetime, EitherTheServiceOrThePlayerDataMayGoFirst) {
  {
    auto user = std::make_unique<UserData>();
    EconomyContext::Current().userData = user.get();
    auto service = std::make_unique<EventService>();
    service->Initialize();
    // The player data goes first, so the service's destructor has to manage without it.
    user.reset();
    service.reset();
  }
  {
    UserData user;
    EconomyContext::Current().userData = &user;
    { EventService().Initialize(); }
    // The service above was a temporary and is already gone. A handler it had left registered
    // would now run on a destroyed object; the test passes by getting through both calls.
    user.OnContentChanged.Invoke();
    EventBus::Instance().HandleNewEventUnlocked(EventType::TIME_LIMITED_EVENT_UNLOCKED);
  }
  // The context still points to player data that no longer exists, so it is emptied before the
  // singletons are reset.
  EconomyContext::Current() = EconomyContext{};
  SingletonRegistry::ResetAllForTests();
}

}  // namespace
}  // namespace game
