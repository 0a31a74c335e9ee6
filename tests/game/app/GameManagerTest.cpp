#include "game/app/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/app/LaunchScreen.h"
#include "game/core/FormatUtils.h"
#include "game/core/TimerService.h"
#include "game/player/DataStore.h"
#include "game/player/LocalStoreService.h"
#include "game/player/UserData.h"
#include "tests/game/app/BootedGame.h"

namespace {

using game::GameManager;
using tests::BootedGame;
using namespace std::chrono_literals;

TEST(GameManagerCadence, SavesOnceAFrameAndKeepsTheRemainder) {
  struct Case {
    float accumulated;
    float delta;
    bool fires;
    float left;
  };
  const std::vector<Case> cases{
      {0.0f, 3.5f, true, 0.5f},   // 3.5 s: one save, 0.5 s kept
      {0.0f, 10.0f, true, 7.0f},  // one long frame: still one save
      {7.0f, 0.1f, true, 4.1f},   // ... and the next frame saves again
      {2.0f, 0.5f, false, 2.5f},
      {2.9f, 0.1f, true, 0.0f},
  };
  for (const Case& c : cases) {
    float accumulated = c.accumulated;
    EXPECT_EQ(GameManager::AdvanceCadence(accumulated, c.delta, GameManager::SaveLocalInterval), c.fires);
    EXPECT_NEAR(accumulated, c.left, 1e-4f) << c.accumulated << " + " << c.delta;
  }
}

TEST(GameManagerStartup, ServicesStartInTheFixedOrder) {
  std::vector<std::string> names;
  for (const auto& step : GameManager::StartupOrder()) {
    names.emplace_back(step.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"BusinessService::Initialize", "CharacterService::Initialize",
                                             "GoalService::Initialize", "BusinessService::ResumeBusiness",
                                             "TrackService::Initialize"}));
}

TEST(GameManagerWorkerBoot, FirstStartCreatesAPlayerAndReachesTheMainScene) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  GameManager& manager = BootedGame::Manager();
  EXPECT_TRUE(manager.IsInitialized());
  ASSERT_NE(manager.UserData(), nullptr);
  EXPECT_FALSE(manager.UserData()->PermanentUserData()->IsFirstStart());
  EXPECT_EQ(manager.UserData()->AppVersion(), game::AppConfig::Model().AppVersion);
  EXPECT_GT(manager.UserData()->Cash(), 0.0);  // the season's starting cash
  EXPECT_TRUE(game.Logged("starting a new player"));
  // The first cadence save writes the file.
  BootedGame::StepFrames(3 * GameManager::TargetFrameRate + 1);
  BootedGame::StepUntil([] { return std::filesystem::exists(engine::DataFolder::File("local_user_data")); });
  EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::File("local_user_data")));
}

TEST(GameManagerWorkerBoot, UnreadableSaveIsKeptAsideBeforeTheNewPlayerIsSaved) {
  BootedGame game;
  engine::Files::WriteAtomic(engine::DataFolder::File("local_user_data"), "not a save");
  ASSERT_TRUE(game.Boot());
  BootedGame::Manager().SaveUserData();
  BootedGame::Manager().FinishBackgroundWork();
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
    kept += entry.path().filename().string().starts_with("local_user_data.bad-") ? 1 : 0;
  }
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(game.Logged("kept the unreadable save aside"));
}

TEST(GameManagerWorkerBoot, FailedSignInShowsTheErrorAndTheRetryGoesOn) {
  BootedGame game;
  game.Server().Stop();
  std::vector<bool> responses;
  game.Start();
  BootedGame::Manager().onLoadingResponse.Add([&responses](bool ok) { responses.push_back(ok); });
  ASSERT_TRUE(BootedGame::StepUntil([&] { return !responses.empty(); }));
  EXPECT_EQ(responses, std::vector<bool>{false});
  EXPECT_TRUE(game.Logged("Error contacting the server. Please check your internet."));
  auto screen = engine::FindInScenes<game::LaunchScreen>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->ShownDialog());
  EXPECT_EQ(screen->ShownDialog()->title, "ERROR");
  EXPECT_EQ(screen->ShownDialog()->button, "Ok");
  EXPECT_FALSE(screen->ShownDialog()->showCloseButton);

  // A second failure shows the dialog again; the player data loaded meanwhile stays.
  screen->PressDialogButton();
  EXPECT_FALSE(screen->ShownDialog());
  ASSERT_TRUE(BootedGame::StepUntil([&] { return responses.size() == 2; }));
  EXPECT_TRUE(screen->ShownDialog());
  BootedGame::StepUntil([] { return BootedGame::Manager().UserData() != nullptr; });
  game::UserData* loaded = BootedGame::Manager().UserData();
  ASSERT_NE(loaded, nullptr);

  game.Server().Restart();
  BootedGame::PointAt(game.Server().Domain());
  screen->PressDialogButton();
  ASSERT_TRUE(BootedGame::StepUntil(BootedGame::MainSceneReady));
  EXPECT_EQ(responses, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(BootedGame::Manager().UserData(), loaded);
}

TEST(GameManagerWorkerBoot, MinimumVersionAboveTheAppStopsAtTheUpdatePrompt) {
  BootedGame game("9.0.0");
  int responses = 0;
  int upgrades = 0;
  game.Start();
  BootedGame::Manager().onLoadingResponse.Add([&responses](bool) { ++responses; });
  BootedGame::Manager().onAppUpgradeResponse.Add([&upgrades] { ++upgrades; });
  ASSERT_TRUE(BootedGame::StepUntil([&] { return upgrades > 0; }));
  BootedGame::StepFrames(30);
  EXPECT_EQ(responses, 0);
  EXPECT_FALSE(BootedGame::Manager().FinishedLogin());
  EXPECT_FALSE(BootedGame::SceneLoaded(GameManager::MainSceneName));
  auto screen = engine::FindInScenes<game::LaunchScreen>();
  ASSERT_TRUE(screen && screen->ShownDialog());
  EXPECT_EQ(screen->ShownDialog()->title, "New Update");
  EXPECT_EQ(screen->ShownDialog()->message, "There are some new important contents. Update now to get ready!");
  screen->PressDialogButton();
  EXPECT_TRUE(game.Logged("market://details?id=" + game::AppConfig::Model().BundleIdentifier));
}

TEST(GameManagerWorkerBoot, MinimumVersionThatIsNoVersionDoesNotGate) {
  BootedGame game("2.x");
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(game.Logged("ignoring the minimum app version \"2.x\""));
}

// [Pause and resume]

class GameManagerWorkerPause : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    BootedGame::Manager().onApplicationPause.Add([this](bool paused) { raised.push_back(paused); });
  }
  void PauseFor(std::chrono::system_clock::duration away) {
    engine::Application::SetPaused(true);
    BootedGame::Clock().Advance(away);
    engine::Application::SetPaused(false);
  }

  BootedGame game;
  std::vector<bool> raised;
};

TEST_F(GameManagerWorkerPause, ResumeWithinTheWindowIsValid) {
  PauseFor(30min);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_FALSE(BootedGame::Manager().InRestartGame());
}

TEST_F(GameManagerWorkerPause, LongPauseOrClockSetBackRestartsSoftly) {
  for (const auto away : {std::chrono::system_clock::duration(25h), std::chrono::system_clock::duration(-10min)}) {
    raised.clear();
    PauseFor(away);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(BootedGame::Manager().InRestartGame());
    // Network replies move with the frames, so the sign-in may end within a frame or two:
    // look for the loading scene at every frame of the restart.
    bool sawLoadingScene = BootedGame::SceneLoaded(GameManager::LoadingSceneName);
    ASSERT_TRUE(BootedGame::StepUntil([&sawLoadingScene] {
      sawLoadingScene = sawLoadingScene || BootedGame::SceneLoaded(GameManager::LoadingSceneName);
      return !BootedGame::Manager().InRestartGame();
    }));
    EXPECT_TRUE(sawLoadingScene);
    EXPECT_TRUE(BootedGame::MainSceneReady());
    EXPECT_EQ(BootedGame::Manager().UserData()->ContentMode(), game::UserData::Content::Permanent);
  }
}

TEST_F(GameManagerWorkerPause, SecondPauseBeforeASyncCountsFromTheFirst) {
  game.Server().Stop();  // no sync between the pauses
  PauseFor(23h);
  ASSERT_EQ(raised, (std::vector<bool>{true, false}));
  BootedGame::StepFrames(2);
  PauseFor(2h);
  EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(BootedGame::Manager().InRestartGame());
}

TEST_F(GameManagerWorkerPause, PauseSavesTheDirtyPlayerData) {
  game::DataStore::MarkDirty();
  engine::Application::SetPaused(true);
  EXPECT_FALSE(game::DataStore::Instance().IsDirty());
  EXPECT_GT(BootedGame::Manager().UserData()->LastStoreTimestamp(), 0);
}

TEST_F(GameManagerWorkerPause, RestartWhileOneRunsDoesNothing) {
  GameManager& manager = BootedGame::Manager();
  manager.StartRoutine(manager.RestartGame());
  manager.StartRoutine(manager.RestartGame());
  // Network replies move with the frames: count the loading scenes at every frame of the restart.
  const auto loadingScenes = [] {
    std::size_t count = 0;
    for (std::size_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      count += engine::SceneManager::GetSceneAt(i)->name() == GameManager::LoadingSceneName ? 1 : 0;
    }
    return count;
  };
  std::size_t most = loadingScenes();
  ASSERT_TRUE(BootedGame::StepUntil([&] {
    most = std::max(most, loadingScenes());
    return !manager.InRestartGame();
  }));
  EXPECT_EQ(most, 1u);
  EXPECT_TRUE(BootedGame::MainSceneReady());
}

TEST(GameManagerRestart, BeforeTheStartItDoesNothing) {
  engine::Application::ResetForTests();
  auto object = engine::SceneObject::Create("GameManager");
  auto manager = object->AddComponent<GameManager>();
  manager->StartRoutine(manager->RestartGame());
  EXPECT_FALSE(manager->InRestartGame());
  EXPECT_FALSE(engine::SceneManager::GetSceneByName(GameManager::LoadingSceneName));
  engine::Application::ResetForTests();
  game::SingletonRegistry::ResetAllForTests();
}

// [Town switch and season move]

TEST(GameManagerWorkerTownSwitch, WithoutATransitionSubscriberGoesStraightOn) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  engine::SceneManager::Register(GameManager::TransitionSceneName, [](engine::Scene&) {});
  GameManager& manager = BootedGame::Manager();
  bool done = false;
  auto run = [&]() -> engine::Routine {
    co_await manager.EnterActivity(1);
    done = true;
  };
  manager.StartRoutine(run());
  ASSERT_TRUE(BootedGame::StepUntil([&] { return done; }));
  EXPECT_FALSE(BootedGame::SceneLoaded(GameManager::TransitionSceneName));
  EXPECT_EQ(manager.UserData()->ContentMode(), game::UserData::Content::TimeLimitedEvent);

  // Back, with the transition screen listening.
  GameManager::RegisterScenes();
  done = false;
  auto back = [&]() -> engine::Routine {
    co_await manager.EnterMainGame();
    done = true;
  };
  manager.StartRoutine(back());
  ASSERT_TRUE(BootedGame::StepUntil([&] { return done; }));
  EXPECT_FALSE(BootedGame::SceneLoaded(GameManager::TransitionSceneName));
  EXPECT_EQ(manager.UserData()->ContentMode(), game::UserData::Content::Permanent);
  EXPECT_TRUE(manager.onTransitionComplete.Empty());  // the screen let go when destroyed
}

TEST(GameManagerWorkerSeason, NextSeasonOnlyOnceTheSeasonIsCompleted) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  game::UserData& user = *BootedGame::Manager().UserData();
  const int season = user.PermanentUserData()->ActiveSeasonIndex();
  user.CurrentUserVariedData()->SetIsCompletedCurrentSeason(false);
  BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), season);
  user.CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
  BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), season + 1);
}

}  // namespace
