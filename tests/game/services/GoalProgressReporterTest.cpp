// The goals' reports to the tracker over the shipped content: the real goal service, its
// season goal modes and the player's season moves, read back from the analytics stand-in.
#include "game/services/GoalProgressReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/RandomSource.h"
#include "game/economy/BusinessService.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/services/BossFightMode.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/GoalService.h"
#include "platform/analytics/AnalyticsStandIn.h"
#include "tests/game/app/BootedGame.h"
#include "tests/game/services/ScriptedPlayer.h"
#include "tests/game/services/ShippedGameFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

class GoalProgressReporterTest : public testing::ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    GoalService::Instance().Initialize();
    TrackService::Instance().Initialize(*user);
    GoalProgressReporter::Instance().Initialize();
    // The journal belongs to a process-wide singleton and the start-up above may write to it, so
    // it is emptied to let a test compare only the lines of its own steps.
    analytics.Journal().Clear();
  }

  // One round of the scripted player, so that the first goals of the lists are ready.
  void WorkTheMap() {
    testing::ScriptedPlayer(*user, [this](TimeSpan span) { Run(span); }).PlayRound(0);
  }

  // Claims one ready goal as the goal views do; false when none is ready.
  bool ClaimOneGoal() {
    for (GoalSubItem* item : GoalService::Instance().ActiveGoalSubItems()) {
      if (item->CanClaimGoal()) {
        GoalService::Instance().TryClaimGoal(
            *item, [](const std::shared_ptr<RewardInfo>&, std::function<void()> claim) { claim(); });
        // Stops at the first claim: it changes the goals being walked, and the tests count on a
        // single report.
        return true;
      }
    }
    return false;
  }

  std::vector<std::string> Lines() const { return analytics.Journal().Lines(); }

  platform::testing::TempDataFolder folder;
  platform::AnalyticsStandIn& analytics = platform::AnalyticsStandIn::Instance();
};

TEST_F(GoalProgressReporterTest, ClaimedGoalReportsItsChapterStepAndTheTask) {
  // The season index becomes the number after "chapter" in the reported names, and the goals
  // claimed in that season the number after the dash.
  user->CurrentUserVariedData()->SetActiveSeasonIndex(1);
  WorkTheMap();
  ASSERT_TRUE(ClaimOneGoal());
  // The order matters too: the finished step is reported and closed before the next one starts,
  // and the task line comes last.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Event complete_chapters {main=chapter1-1}", "FinishLevel chapter1-1",
                                               "StartLevel chapter1-2", "Event complete_tasks {main=hit}"}));
}

TEST_F(GoalProgressReporterTest, BossFightBreakpointNamesTheStepOrTheParty) {
  auto* mode = dynamic_cast<BossFightMode*>(&GoalService::Instance().GoalAssociateMode());
  ASSERT_NE(mode, nullptr);
  const int required = mode->RequireReachGoalCount();
  // With more than two steps, the rows for 0, required - 2 and required - 1 are three different
  // situations; at 2 the first two would be the same.
  ASSERT_GT(required, 2);
  user->CurrentUserVariedData()->SetActiveSeasonIndex(2);
  struct Case {
    int reachedBefore;
    std::vector<std::string> lines;
  };
  const std::string last = std::to_string(required);
  const std::string beforeLast = std::to_string(required - 1);
  // Each row sets the count before a completion. If 10 goals were required, 8 would finish step 9
  // and start step 10, 9 would finish step 10 and start the party, and 10 would report nothing
  // because the steps are used up.
  const Case cases[] = {
      {0, {"Event complete_chapters {main=chapter2-1}", "FinishLevel chapter2-1", "StartLevel chapter2-2"}},
      {required - 2,
       {"Event complete_chapters {main=chapter2-" + beforeLast + "}", "FinishLevel chapter2-" + beforeLast,
        "StartLevel chapter2-" + last}},
      {required - 1,
       {"Event complete_chapters {main=chapter2-" + last + "}", "FinishLevel chapter2-" + last,
        "StartLevel chapter2-party"}},
      {required, {}},
  };
  for (const Case& c : cases) {
    analytics.Journal().Clear();
    // Sets the count directly, so a row does not depend on the one before it; OnCompleteGoal then
    // adds the goal that is reported.
    mode->SetReachedGoalCount(c.reachedBefore);
    mode->OnCompleteGoal();
    EXPECT_EQ(Lines(), c.lines) << c.reachedBefore;
  }
}

TEST_F(GoalProgressReporterTest, EventTownThresholdsAreStepsOfItsOneChapter) {
  UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
  // The event's assets are loaded before the switch of content mode, which needs them for the
  // town's goals and mode.
  EventAssetService::Instance().LoadBundleSync("event_1");
  user->SetContentMode(UserData::Content::TimeLimitedEvent);
  auto* mode = dynamic_cast<CashCollectionMode*>(&GoalService::Instance().GoalAssociateMode());
  ASSERT_NE(mode, nullptr);
  // Two thresholds are reported below, so the town needs at least two.
  ASSERT_GT(mode->TotalCashRequirementBreakpointCount(), 1);
  const std::string key = TrackHelper::CommonEventKey(*user);
  ASSERT_NE(key, "main");
  // Drops whatever the switch to the event town wrote, leaving just the lines caused by the cash.
  analytics.Journal().Clear();
  user->AddCash(1e15);
  user->AddCash(1e15);
  // Event steps are sent as events alone: no FinishLevel or StartLevel line goes with them, unlike
  // in the main town.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Event complete_chapters {" + key + "=chapter1-1}",
                                               "Event complete_chapters {" + key + "=chapter1-2}"}));

  // The goals of the event town are a new list: its finished goals report with the event's key.
  analytics.Journal().Clear();
  WorkTheMap();
  ASSERT_TRUE(ClaimOneGoal());
  const auto lines = Lines();
  // The task line is counted and not compared as part of the whole journal, since playing a round
  // may also earn enough cash for more chapter lines.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event complete_tasks {" + key + "=hit}"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("Level") != std::string::npos; }),
            0);
}

TEST_F(GoalProgressReporterTest, StartingTheServicesAgainReportsEachGoalOnce) {
  user->CurrentUserVariedData()->SetActiveSeasonIndex(1);
  // A soft restart starts the goals and the tracker again.
  GoalService::Instance().Initialize();
  // SetUp has already started these services once, so a handler added again without replacing the
  // first would report each goal twice and turn the counts of 1 below into 2.
  TrackService::Instance().Initialize(*user);
  GoalProgressReporter::Instance().Initialize();
  GoalService::Instance().RefreshActiveGoalSubItems();
  WorkTheMap();
  ASSERT_TRUE(ClaimOneGoal());
  const auto lines = Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event complete_tasks {main=hit}"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event complete_chapters {main=chapter1-1}"), 1);
  analytics.Journal().Clear();
  // Raising the event alone closes the party step of season 1. No StartLevel follows, because the
  // player has not moved to another season here.
  user->OnAscensionStarted.Invoke();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Event complete_chapters {main=chapter1-party}",
                                               "FinishLevel chapter1-party"}));
}

// A season of the booted game played by the scripted player to its boss box and moved on.
TEST(GoalProgressReporterWorkerSeasonPlay, EveryChapterStepAndTaskOfASeasonIsReportedInOrder) {
  platform::AnalyticsStandIn& analytics = platform::AnalyticsStandIn::Instance();
  analytics.Journal().Clear();
  tests::BootedGame game;
  ASSERT_TRUE(game.Boot());
  // Keeps the chapter events and the level lines, which all contain "chapter", and leaves out the
  // task lines, which are counted separately.
  const auto chapterLines = [&analytics] {
    std::vector<std::string> lines;
    for (const std::string& line : analytics.Journal().Lines()) {
      if (line.find("chapter") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  };
  EXPECT_EQ(chapterLines(), std::vector<std::string>{"StartLevel chapter1-1"});  // the very first start

  analytics.Journal().Clear();
  RandomSource::Shared().Seed(11);
  UserData& user = *tests::BootedGame::Manager().UserData();
  user.CurrentUserVariedData()->SetIsCompletedCurrentSeason(false);
  testing::ScriptedPlayer player(user, [](TimeSpan span) {
    // The player's waiting time is turned into whole frames of the booted game, and the cast drops
    // a fraction of a frame. At 60 frames a second, half a second would be 30 frames.
    tests::BootedGame::StepFrames(static_cast<int>(span.TotalSeconds() * GameManager::TargetFrameRate));
  });
  const int claimed = player.PlayUntilBossGoal(12);
  const int required = DataManager::Instance().SeasonConfig()->RequireReachGoalCount();
  // The player may claim more goals than the boss needs, so this is a lower bound; the exact
  // number is used for the task count below.
  ASSERT_GE(claimed, required);
  std::vector<std::string> expected;
  // Builds three lines per step. With 3 steps required, the list would have nine lines and end
  // with "StartLevel chapter1-party" in place of a fourth step.
  for (int n = 1; n <= required; ++n) {
    const std::string level = "chapter1-" + std::to_string(n);
    expected.push_back("Event complete_chapters {main=" + level + "}");
    expected.push_back("FinishLevel " + level);
    expected.push_back(n < required ? "StartLevel chapter1-" + std::to_string(n + 1) : "StartLevel chapter1-party");
  }
  EXPECT_EQ(chapterLines(), expected);  // goals past the boss goal name no step
  const auto& lines = analytics.Journal().Lines();
  // Tasks have no upper limit like the chapter steps: each claim counts, including those past the
  // boss goal.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Event complete_tasks {main=hit}"), claimed);

  // The boss box has to be claimed before the season move, and the journal is cleared after it so
  // that only the move's own lines remain.
  ASSERT_NE(player.BeatBossAndClaimBox(), nullptr);
  analytics.Journal().Clear();
  tests::BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(chapterLines(), (std::vector<std::string>{"Event complete_chapters {main=chapter1-party}",
                                                       "FinishLevel chapter1-party", "StartLevel chapter2-1"}));
}

}  // namespace
}  // namespace game
