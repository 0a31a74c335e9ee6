// The console's season jump in the booted game, through the game manager's season moves.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/DataManager.h"
#include "game/core/TaskManager.h"
#include "game/debug/GMMoudle.h"
#include "game/services/GoalService.h"
#include "tests/game/app/BootedGame.h"

namespace game {
namespace {

using tests::BootedGame;

TEST(GMHelperBoot, TheConsoleJumpsThreeSeasonsAheadAndBackToAnEarlierOne) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  UserData& user = *BootedGame::Manager().UserData();
  const auto season = [&] { return user.CurrentUserVariedData()->ActiveSeasonIndex(); };
  std::vector<int> entered;
  user.OnAscensionFinished.Add([&] { entered.push_back(season()); });
  GMCommand::GMMoudle& console = GMCommand::GMMoudle::Instance();

  EXPECT_EQ(console.Call("Season 4"), "GoToSeason:4");
  EXPECT_EQ(entered, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 4);
  EXPECT_FALSE(TaskManager::IsPaused());

  EXPECT_EQ(console.Call("season 2"), "GoToSeason:2");
  EXPECT_EQ(season(), 2);
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 2);
  EXPECT_FALSE(GoalService::Instance().GoalAssociateMode().IsReachedBossGoal());
  // The game goes on in the season it landed in.
  BootedGame::StepFrames(10 * GameManager::TargetFrameRate);
  EXPECT_EQ(season(), 2);
}

}  // namespace
}  // namespace game
