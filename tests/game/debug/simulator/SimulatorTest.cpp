// The autoplay in the booted game, on the game clock with fast frames: from a new player to
// the last shipped season, and a run stopped from the console.
#include "game/debug/simulator/Simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/DataManager.h"
#include "game/core/TimerService.h"
#include "game/debug/GMMoudle.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/services/GoalService.h"
#include "tests/game/app/BootedGame.h"

namespace game::Simulate {
namespace {

using tests::BootedGame;

class SimulatorPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    // The game clock keeps the sign-in's offset and moves with the frames: a sync with the
    // server's own clock would pull it back to the wall clock.
    BootedGame::Manager().Timer().SetSyncRequest([](TimerService::SyncReply reply) { reply(false, 0); });
    // What the debug scene holds.
    simulator = engine::SceneObject::Create("Simulator")->AddComponent<Simulator>();
  }
  static UserData& User() { return *BootedGame::Manager().UserData(); }
  static int Season() { return User().CurrentUserVariedData()->ActiveSeasonIndex(); }
  static std::string Console(const std::string& line) { return GMCommand::GMMoudle::Instance().Call(line); }
  // Game minutes at 30 frames a second, until the run ends or the minutes are used up.
  bool PlayUntilStopped(int minutes) {
    for (int minute = 0; minute < minutes && simulator->IsRunning(); ++minute) {
      BootedGame::StepFrames(60 * GameManager::TargetFrameRate);
    }
    return !simulator->IsRunning();
  }

  BootedGame game;
  engine::Ref<Simulator> simulator;
};

TEST_F(SimulatorPlay, ANewPlayerIsPlayedToTheLastSeason) {
  const int last = DataManager::Instance().LastSeasonIndex;
  ASSERT_EQ(Season(), 1);
  ASSERT_GT(last, 1);
  // Each season is left with its boss goal reached and its boss reward claimed.
  std::vector<int> left;
  User().OnAscensionStarted.Add([&] {
    const auto town = User().CurrentUserVariedData();
    EXPECT_TRUE(GoalService::Instance().GoalAssociateMode().IsReachedBossGoal()) << "season " << Season();
    EXPECT_GE(town->ReachedGoalCount(), DataManager::Instance().SeasonConfig()->RequireReachGoalCount());
    EXPECT_TRUE(town->IsCompletedCurrentSeason());
    left.push_back(Season());
  });

  EXPECT_EQ(Console("cheat " + std::to_string(last) + " hard"), "快速通关: 到Season" + std::to_string(last) + "停止");
  ASSERT_TRUE(simulator->IsRunning());
  ASSERT_TRUE(PlayUntilStopped(24 * 60)) << "still in season " << Season();
  EXPECT_EQ(Season(), last);
  std::vector<int> expected;
  for (int season = 1; season < last; ++season) {
    expected.push_back(season);
  }
  EXPECT_EQ(left, expected);

  const std::vector<SeasonFigures>& seasons = SimulationRecord::Seasons();
  ASSERT_EQ(static_cast<int>(seasons.size()), last - 1);
  for (const SeasonFigures& figures : seasons) {
    EXPECT_GT(figures.gameSeconds, 0);
    std::cout << "season " << figures.season << ": game " << figures.gameSeconds << " s, real " << figures.realSeconds
              << " s, granted cash " << figures.cash << ", cola " << figures.cola << ", coins " << figures.coins << "\n";
  }
  // The log file: no ':' in its name, the start line first and the end line last.
  EXPECT_EQ(SimulationRecord::FilePath().filename().string().find(':'), std::string::npos);
  std::ifstream file(SimulationRecord::FilePath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("自动化测试开始: 现赛季 1 目标赛季 " + std::to_string(last) + " 标的任务难度Hard", 0), 0u);
  EXPECT_EQ(lines.back().rfind("自动化测试结束，当前赛季" + std::to_string(last), 0), 0u) << lines.back();
}

TEST_F(SimulatorPlay, AStopEndsTheRunAndTheSeasonStays) {
  Console("cheat 3 easy");
  ASSERT_TRUE(simulator->IsRunning());
  BootedGame::StepFrames(5 * GameManager::TargetFrameRate);
  EXPECT_EQ(Console("stop"), "快速通关已停止");
  EXPECT_FALSE(simulator->IsRunning());
  const int season = Season();
  BootedGame::StepFrames(120 * GameManager::TargetFrameRate);
  EXPECT_EQ(Season(), season);
  EXPECT_FALSE(simulator->IsRunning());
}

TEST_F(SimulatorPlay, ATargetNotAboveTheSeasonStartsNothing) {
  Console("cheat 1 easy");
  EXPECT_FALSE(simulator->IsRunning());
  engine::Destroy(engine::Ref<engine::SceneObject>(&simulator->sceneObject()));
  BootedGame::StepFrames(1);
  EXPECT_EQ(Console("cheat 3 easy"), "No simulator in the scene");
}

}  // namespace
}  // namespace game::Simulate

namespace game::Simulate {
namespace {

TEST(SimulationRecordText, MissingMaterialNamesWhatIsMissing) {
  EXPECT_EQ(SimulationRecord::GetUpgradeCostStr(0, 4), "可乐 x4");
  EXPECT_EQ(SimulationRecord::GetUpgradeCostStr(3, 0), "卡片 x3");
  EXPECT_EQ(SimulationRecord::GetUpgradeCostStr(3, 4), "卡片 x3 可乐 x4");
}

}  // namespace
}  // namespace game::Simulate
