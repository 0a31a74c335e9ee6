/*
 * Drives a scripted ad network and its ad screen with simulated frames instead of real waiting.
 * Tests set the script fields, start a load or a show, run frames for some seconds and compare the
 * events noted by the callbacks. The screen is a singleton, so the fixture resets it, along with
 * the application, before and after each test.
 */
#include "platform/ads/StandInAdNetwork.h"

#include <gtest/gtest.h>

#include <mutex>

#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/ads/StandInAdScreen.h"
#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

class StandInAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::ResetForTests();
    // Seconds relies on this rate: at 10 frames per second, one simulated second is 10 frames.
    engine::Application::SetTargetFrameRate(10);
    StandInAdScreen::Instance().Reset();
  }
  void TearDown() override {
    StandInAdScreen::Instance().Reset();
    engine::Application::ResetForTests();
  }
  // Adding 0.5 rounds to the nearest frame, because a cast alone would cut a product such as
  // 1.9999 down to 1. For 0.2 seconds the sum is 2.5, which gives 2 frames.
  void Seconds(double seconds) { engine::Application::RunFrames(static_cast<int>(seconds * 10 + 0.5)); }
  StandInAdNetwork::ShowEvents Recorded() {
    return {[this] { Note("opened"); }, [this](const std::string& e) { Note("failed " + e); },
            [this] { Note("clicked"); }, [this](bool completed) { Note(completed ? "completed" : "closed early"); }};
  }
  // Callbacks may arrive on a thread other than the test's, so both lists are changed under the
  // lock. They grow together, which makes threads.back() the thread of events.back().
  void Note(const std::string& line) {
    std::lock_guard lock(mutex);
    events.push_back(line);
    threads.push_back(std::this_thread::get_id());
  }

  // As a member, the folder is in place before SetUp and is removed only after TearDown.
  testing::TempDataFolder folder;
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
};

TEST_F(StandInAdNetworkTest, LoadAnswersAfterItsLatencyOnTheScriptedThread) {
  StandInAdNetwork network("test");
  network.script.loadLatencySeconds = 2;
  network.AnswerLoad([this] { Note("filled"); }, [this](const std::string& e) { Note("failed " + e); });
  // 1.5 seconds is short of the 2 second latency. One more second passes it, and the answer must
  // have arrived.
  Seconds(1.5);
  EXPECT_TRUE(events.empty());
  Seconds(1);
  EXPECT_EQ(events, std::vector<std::string>{"filled"});
  EXPECT_NE(threads.back(), std::this_thread::get_id());

  // The script is changed on the same network object, so it applies to the next load without
  // building a new one.
  network.script.fills = false;
  network.script.noFillError = "timeout";
  network.script.thread = StandInAdScript::CallbackThread::Main;
  network.AnswerLoad([this] { Note("filled"); }, [this](const std::string& e) { Note("failed " + e); });
  Seconds(2.5);
  EXPECT_EQ(events.back(), "failed timeout");
  EXPECT_EQ(threads.back(), std::this_thread::get_id());

  // A dropped load gives neither answer. The count stays at 2, from the fill and the timeout
  // before it.
  network.script.dropLoad = true;
  network.AnswerLoad([this] { Note("filled"); }, [this](const std::string& e) { Note("failed " + e); });
  Seconds(5);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(StandInAdNetworkTest, ShownAdStopsScaledTimeAndMayBeClosedOnceSkippable) {
  StandInAdNetwork network("test");
  network.Show(Recorded());
  StandInAdScreen& screen = StandInAdScreen::Instance();
  ASSERT_TRUE(screen.IsShowing());
  EXPECT_EQ(screen.Network(), "test");
  EXPECT_EQ(screen.SecondsLeft(), 6);
  // The ad pauses scaled time, so a second of frames must leave this value exactly as it was. It
  // moves again once the ad is closed.
  const double scaled = engine::Time::time();
  Seconds(1);
  EXPECT_EQ(engine::Time::time(), scaled);
  EXPECT_FALSE(screen.CanClose());
  // With 5 seconds left the ad refuses to close and stays open. After 3 of its 6 seconds the same
  // call succeeds.
  EXPECT_FALSE(screen.Close());
  Seconds(2);
  EXPECT_EQ(screen.SecondsLeft(), 3);
  EXPECT_TRUE(screen.Close());
  EXPECT_FALSE(screen.IsShowing());
  // These two frames let the close event arrive and scaled time move on before both are checked.
  Seconds(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed early"}));
  EXPECT_GT(engine::Time::time(), scaled);
}

TEST_F(StandInAdNetworkTest, ScriptedShowOutcomes) {
  using Outcome = StandInAdScript::ShowOutcome;
  // A click is reported in addition to completion, not in place of it. Dropping the open event
  // silences the whole show, while dropping the finish still lets the open event through.
  struct Case {
    Outcome show;
    bool dropOpen, dropFinish;
    std::vector<std::string> expected;
  } cases[] = {
      {Outcome::Completed, false, false, {"opened", "completed"}},
      {Outcome::Skipped, false, false, {"opened", "closed early"}},
      {Outcome::Clicked, false, false, {"opened", "clicked", "completed"}},
      {Outcome::FailedToShow, false, false, {"failed show failed"}},
      {Outcome::Completed, true, false, {}},
      {Outcome::Completed, false, true, {"opened"}},
  };
  for (const Case& c : cases) {
    StandInAdNetwork network("test");
    network.script.show = c.show;
    network.script.dropOpen = c.dropOpen;
    network.script.dropFinish = c.dropFinish;
    // The event list belongs to the fixture, so it is emptied to keep one case out of the next.
    events.clear();
    network.Show(Recorded());
    // 7 seconds outlasts the 6 second ad, so the screen must be gone even when callbacks were
    // dropped.
    Seconds(7);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(StandInAdScreen::Instance().IsShowing());
  }
}

TEST_F(StandInAdNetworkTest, ScriptFileSetsANetworkByName) {
  // The file is written before the networks are built, because the script is checked right after
  // construction.
  engine::Files::WriteAtomic(engine::DataFolder::File("ads_standin.json"),
                          R"({"first": {"fills": false, "error": "no ads", "show": "skipped", "thread": "main", "placements": ["p1"]}})");
  StandInAdNetwork first("first");
  StandInAdNetwork second("second");
  EXPECT_FALSE(first.script.fills);
  EXPECT_EQ(first.script.noFillError, "no ads");
  EXPECT_EQ(first.script.show, StandInAdScript::ShowOutcome::Skipped);
  EXPECT_EQ(first.script.thread, StandInAdScript::CallbackThread::Main);
  EXPECT_EQ(first.script.dashboardPlacements, std::vector<std::string>{"p1"});
  // The file has no entry for this name, so the network keeps its default of filling loads.
  EXPECT_TRUE(second.script.fills);
}

}  // namespace
}  // namespace platform
