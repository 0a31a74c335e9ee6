/*
 * Exercises GameManager from start-up through pause, restart, town switch and season move, mostly
 * in a whole booted game. A typical test creates a BootedGame and boots it, or calls Start when
 * handlers must be in place before the sign-in ends. It then acts through the manager and checks
 * player data, loaded scenes, log lines or raised events. Work that spans frames runs as routines,
 * so tests step frames until a condition holds before they assert. The services, screens and data
 * store are shared singletons, so what one step changes is visible to later steps. Two fixtures
 * keep a booted game for the pause and season tests.
 */
#include "game/app/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/app/LaunchScreen.h"
#include "game/core/DataManager.h"
#include "game/core/AudioKit.h"
#include "game/core/FormatUtils.h"
#include "game/core/RandomSource.h"
#include "game/core/FormatUtils.h"
#include "game/core/TimerService.h"
#include "game/economy/BusinessService.h"
#include "game/player/DataStore.h"
#include "game/player/LocalStoreService.h"
#include "game/player/UserData.h"
#include "game/ui/hud/HUDCurrencyBar.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/ScreenManager.h"
#include "game/services/AudioService.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/EventBus.h"
#include "game/services/GoalService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/app/BootedGame.h"
#include "tests/game/services/ScriptedPlayer.h"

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
    // The remainder is compared with a tolerance because float sums need not come out exact.
    EXPECT_NEAR(accumulated, c.left, 1e-4f) << c.accumulated << " + " << c.delta;
  }
}

// The game's service start order, each step with the type it starts. A step's service counts as
// built once a header named after the type is in game/; then the step must be in the start-up.
struct DesignedStep {
  // Compared as text with the step names from GameManager::StartupOrder, so the two spellings must
  // match.
  const char* call;
  // Only used to look for a header of this name. It may differ from the class in the call, as with
  // InitializeIap and IAPHelper, and two steps may share it.
  const char* type;
};
// Row order is the order the test demands. BusinessService has two rows because ResumeBusiness
// comes only after the services between them have started.
constexpr DesignedStep DesignedStartOrder[] = {
    {"BusinessService::Initialize", "BusinessService"},
    {"CharacterService::Initialize", "CharacterService"},
    {"GoalService::Initialize", "GoalService"},  // its goals, then its progress callbacks
    {"FreeBonusService::Initialize", "FreeBonusService"},
    {"SpecialDealService::Initialize", "SpecialDealService"},
    {"DoubleCashService::Initialize", "DoubleCashService"},
    {"TradeService::Initialize", "TradeService"},
    {"EventService::Initialize", "EventService"},
    {"ShopService::Initialize", "ShopService"},
    {"BusinessService::ResumeBusiness", "BusinessService"},
    {"CacheTextureService::Initialize", "CacheTextureService"},
    {"AdsMediationService::Initialize", "AdsMediationService"},
    {"GameManager::InitializeIap", "IAPHelper"},
    {"TrackService::Initialize", "TrackService"},
    {"SnsAccountService::Initialize", "SnsAccountService"},
    {"RedNotificationService::Initialize", "RedNotificationService"},
    {"AudioService::Initialize", "AudioService"},
    {"FeedbackService::Init", "FeedbackService"},  // a frame later
    {"CurrencyOffsetService::Initialize", "CurrencyOffsetService"},
};

// The expected list is worked out from the source tree at run time, so adding the header of a
// listed service makes its step compulsory without an edit here.
TEST(GameManagerStartup, EveryBuiltServiceStartsInTheDesignedOrder) {
  std::set<std::string> headers;
  // Only bare file names are collected, so a header counts wherever it lies under the folder. The
  // macro has to be a string literal, since it is joined to "/game" at compile time. A folder that
  // can't be opened makes the iterator throw, which fails the test.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TYCOON_SOURCE_DIR "/game")) {
    headers.insert(entry.path().filename().string());
  }
  std::vector<std::string> expected;
  std::string notBuilt;
  for (const DesignedStep& step : DesignedStartOrder) {
    if (headers.count(std::string(step.type) + ".h") != 0) {
      expected.emplace_back(step.call);
    } else {
      notBuilt += std::string(notBuilt.empty() ? "" : ", ") + step.call;
    }
  }
  std::cout << "start-up steps whose service is not built yet: " << notBuilt << "\n";
  std::vector<std::string> started;
  for (const auto& step : GameManager::StartupOrder()) {
    started.emplace_back(step.name);
  }
  // Comparing whole vectors catches a step that is absent, extra or out of place.
  EXPECT_EQ(started, expected) << "not built yet: " << notBuilt;
}

TEST(GameManagerWorkerBoot, FirstStartCreatesAPlayerAndReachesTheMainScene) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  GameManager& manager = BootedGame::Manager();
  EXPECT_TRUE(manager.IsInitialized());
  ASSERT_NE(manager.UserData(), nullptr);
  // The start has already cleared the first-start flag by the time the boot returns.
  EXPECT_FALSE(manager.UserData()->PermanentUserData()->IsFirstStart());
  EXPECT_EQ(manager.UserData()->AppVersion(), game::AppConfig::Model().AppVersion);
  EXPECT_GT(manager.UserData()->Cash(), 0.0);  // the season's starting cash
  EXPECT_TRUE(game.Logged("starting a new player"));
  // The main scene's interface root built the screens and shows the map.
  game::ScreenManager& screens = game::ScreenManager::Instance();
  EXPECT_EQ(screens.currentScreenID, game::ScreenID::Map);
  EXPECT_TRUE(screens.MapScreen() && screens.StoreScreen());
  // The HUD shows over the map with the saved cash.
  ASSERT_TRUE(screens.MainHud() && screens.MainHud()->activeInHierarchy());
  // The expected text goes through the game's own formatter, so this checks which amount the bar
  // shows and leaves the format free to change.
  EXPECT_EQ(game::HudManager::Instance()->BarOf(game::UserData::Currency::Cash)->_numberText->text,
            game::FormatUtils::MoneyToString(manager.UserData()->Cash(), 2));
  // The first cadence save writes the file.
  BootedGame::StepFrames(3 * GameManager::TargetFrameRate + 1);
  // The frames stepped above make three seconds at the target rate plus one. The file may still
  // appear a little later, so it is polled for; the result of the wait is dropped because the next
  // line checks the file itself.
  BootedGame::StepUntil([] { return std::filesystem::exists(engine::DataFolder::File("local_user_data")); });
  EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::File("local_user_data")));
}

TEST(GameManagerWorkerBoot, TheInterfaceRootsFlowsFollowTheServices) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  // The event is raised by hand, so this covers the path from the event to the dialog and not how
  // an away reward is worked out.
  game::BusinessService::Instance().OnObtainedAwayReward.Invoke(game::AwayReward{game::TimeSpan::FromSeconds(60), 5});
  // The welcome-back flow opened its dialog.
  EXPECT_NE(game::ScreenManager::Instance().GetDialog(game::DialogID_WelcomeBackDialog), nullptr);
}

TEST(GameManagerWorkerBoot, ThePlayersMusicSwitchReachesTheRunningGamesMusic) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  // The music starts at a volume above zero, otherwise the check for zero below would pass without
  // the switch doing anything.
  game::AudioService::Instance().PlayBackgroundMusic(engine::AudioClip::Silent(3.0f), 0.5f);
  BootedGame::Manager().UserData()->SettingSwicher()->SetMusicOn(false);
  EXPECT_FLOAT_EQ(game::AudioKit::Instance().BackgroundAudio()->audioSource->volume, 0.0f);
}

TEST(GameManagerWorkerBoot, UnreadableSaveIsKeptAsideBeforeTheNewPlayerIsSaved) {
  BootedGame game;
  // The bad file has to be on disk before the boot, because that is when the save is read.
  engine::Files::WriteAtomic(engine::DataFolder::File("local_user_data"), "not a save");
  ASSERT_TRUE(game.Boot());
  BootedGame::Manager().SaveUserData();
  // Waits for the save to end, so the folder is listed after the new player's file has been
  // written.
  BootedGame::Manager().FinishBackgroundWork();
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
    // Only the start of the name is matched, as the rest of it is left open here.
    kept += entry.path().filename().string().starts_with("local_user_data.bad-") ? 1 : 0;
  }
  // Exactly one copy: the unreadable file is kept, and saving the new player does not set another
  // aside.
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(game.Logged("kept the unreadable save aside"));
}

TEST(GameManagerWorkerBoot, TheStartUnlocksTheFeaturesOfTheSeasonReached) {
  BootedGame game;
  {
    // Writes a returning player in season 4 through the real store, for the boot below to load.
    // The block ends this temporary object before the game makes its own.
    game::UserData saved;
    saved.PermanentUserData()->SetActiveSeasonIndex(4);
    saved.PermanentUserData()->SetIsFirstStart(false);
    game::DataStore& store = game::DataStore::Instance();
    store.Configure(nullptr);
    store.SetIsDirty(true);
    bool written = false;
    // An empty optional means success. The flag is read straight after the call, so the callback
    // has to run before Save returns.
    store.Save(&saved, [&](std::optional<game::ActionException> error) { written = !error; });
    ASSERT_TRUE(written);
  }
  ASSERT_TRUE(game.Boot());
  game::UserData& user = *BootedGame::Manager().UserData();
  ASSERT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), 4);
  EXPECT_TRUE(user.FeatureSwitcher()->IsFreeBonusUnlocked());
  EXPECT_TRUE(user.FeatureSwitcher()->IsStoreExchangeGalleryUnlocked());
  // The feature that stays locked shows that the start goes by the season reached and does not
  // simply open everything.
  EXPECT_FALSE(user.FeatureSwitcher()->IsMapTradeUnlocked());
}

TEST(GameManagerWorkerBoot, FailedSignInShowsTheErrorAndTheRetryGoesOn) {
  BootedGame game;
  // Stopped before the start, so the very first sign-in attempt fails.
  game.Server().Stop();
  std::vector<bool> responses;
  game.Start();
  // Added after Start, which is what makes the manager available, and before any frame is stepped
  // here, so the first response is recorded.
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
  // The button closes the dialog at once. The dialog found after the next response must therefore
  // be a new showing, not the first one left open.
  EXPECT_FALSE(screen->ShownDialog());
  ASSERT_TRUE(BootedGame::StepUntil([&] { return responses.size() == 2; }));
  EXPECT_TRUE(screen->ShownDialog());
  BootedGame::StepUntil([] { return BootedGame::Manager().UserData() != nullptr; });
  // The pointer is kept for the last check of this test: the same address after the successful
  // retry proves that the player data was not loaded a second time.
  game::UserData* loaded = BootedGame::Manager().UserData();
  ASSERT_NE(loaded, nullptr);

  game.Server().Restart();
  // The address is read again after the restart instead of being assumed unchanged.
  BootedGame::PointAt(game.Server().Domain());
  screen->PressDialogButton();
  ASSERT_TRUE(BootedGame::StepUntil(BootedGame::MainSceneReady));
  // One response per attempt: two failures, then the success.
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
  // Runs on for a while after the prompt, so that a late loading response or scene change would
  // show in the checks below.
  BootedGame::StepFrames(30);
  EXPECT_EQ(responses, 0);
  EXPECT_FALSE(BootedGame::Manager().FinishedLogin());
  EXPECT_FALSE(BootedGame::SceneLoaded(GameManager::MainSceneName));
  auto screen = engine::FindInScenes<game::LaunchScreen>();
  ASSERT_TRUE(screen && screen->ShownDialog());
  EXPECT_EQ(screen->ShownDialog()->title, "New Update");
  EXPECT_EQ(screen->ShownDialog()->message, "There are some new important contents. Update now to get ready!");
  screen->PressDialogButton();
  // The button's effect is read from the log, where the store page is named by the app's bundle
  // identifier.
  EXPECT_TRUE(game.Logged("market://details?id=" + game::AppConfig::Model().BundleIdentifier));
}

// A minimum version that can't be read as a version is logged and ignored, so the boot goes all
// the way instead of stopping at the update prompt.
TEST(GameManagerWorkerBoot, MinimumVersionThatIsNoVersionDoesNotGate) {
  BootedGame game("2.x");
  ASSERT_TRUE(game.Boot());
  EXPECT_TRUE(game.Logged("ignoring the minimum app version \"2.x\""));
}

// [Pause and resume]

class GameManagerWorkerPause : public ::testing::Test {
 protected:
  // A failed boot is a fatal failure in SetUp, so gtest skips the test body instead of running it
  // on a half-started game. The handler is added after the boot and so records only the pauses
  // made by the tests.
  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    BootedGame::Manager().onApplicationPause.Add([this](bool paused) { raised.push_back(paused); });
  }
  // The clock moves only between pause and resume, and a negative duration sets it back. No frame
  // is stepped, so what callers check right afterwards has happened inside SetPaused.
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
  // Both cases run in the same game, so the second also shows that a game which has already
  // restarted once can do so again.
  for (const auto away : {std::chrono::system_clock::duration(25h), std::chrono::system_clock::duration(-10min)}) {
    raised.clear();
    PauseFor(away);
    // The resume is not announced when it leads to a restart: only the pause's true is recorded,
    // without the false that a valid return adds.
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(BootedGame::Manager().InRestartGame());
    // Network replies move with the frames, so the sign-in may end within a frame or two:
    // look for the loading scene at every frame of the restart.
    bool sawLoadingScene = BootedGame::SceneLoaded(GameManager::LoadingSceneName);
    // The flag is only ever raised, never lowered, so a loading scene that lives for a single
    // frame is still remembered when the restart ends.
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
  // Two hours would pass alone, since 23 hours just did. Counted from the first pause it makes 23
  // + 2 = 25 hours, the length that restarts the game in the test above, so no second false is
  // raised.
  PauseFor(2h);
  EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(BootedGame::Manager().InRestartGame());
}

TEST_F(GameManagerWorkerPause, PauseSavesTheDirtyPlayerData) {
  game::DataStore::MarkDirty();
  engine::Application::SetPaused(true);
  // Checked while still paused and without stepping a frame: the save must be finished inside the
  // pause call, as the app may get no more frames.
  EXPECT_FALSE(game::DataStore::Instance().IsDirty());
  EXPECT_GT(BootedGame::Manager().UserData()->LastStoreTimestamp(), 0);
}

TEST_F(GameManagerWorkerPause, RestartWhileOneRunsDoesNothing) {
  GameManager& manager = BootedGame::Manager();
  manager.StartRoutine(manager.RestartGame());
  // Started before any frame runs, so it meets the first restart while that is still under way.
  manager.StartRoutine(manager.RestartGame());
  // Network replies move with the frames: count the loading scenes at every frame of the restart.
  const auto loadingScenes = [] {
    std::size_t count = 0;
    // Counts by name over all the loaded scenes, because a second restart would show up as a
    // second scene of the same name, which a lookup by name would not reveal.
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
  // The peak has to be exactly one: zero would mean the restart never showed the loading scene,
  // two that both routines loaded it.
  EXPECT_EQ(most, 1u);
  EXPECT_TRUE(BootedGame::MainSceneReady());
}

TEST(GameManagerRestart, BeforeTheStartItDoesNothing) {
  // The manager sets the game's log filter when it wakes; later suites expect theirs back.
  const engine::LogLevel filter = engine::Log::Filter();
  engine::Application::ResetForTests();
  auto object = engine::SceneObject::Create("GameManager");
  auto manager = object->AddComponent<GameManager>();
  // The manager was only just added and no frame has been stepped, so it has not started.
  // RestartGame must then end without marking a restart or loading a scene.
  manager->StartRoutine(manager->RestartGame());
  EXPECT_FALSE(manager->InRestartGame());
  EXPECT_FALSE(engine::SceneManager::GetSceneByName(GameManager::LoadingSceneName));
  engine::Application::ResetForTests();
  game::SingletonRegistry::ResetAllForTests();
  // Put back last, after the resets, so that nothing they do can change the filter again.
  engine::Log::SetFilter(filter);
}

// [Town switch and season move]

TEST(GameManagerWorkerTownSwitch, WithoutATransitionSubscriberGoesStraightOn) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  // An empty scene under the transition's name means nobody subscribes to the transition events.
  // The manager must not wait for an answer that will never come.
  engine::SceneManager::Register(GameManager::TransitionSceneName, [](engine::Scene&) {});
  GameManager& manager = BootedGame::Manager();
  bool done = false;
  // The lambda is kept in a named variable because a coroutine lambda's captures live in the
  // lambda object, not in the routine. Starting a temporary one would leave the routine with
  // dangling references at its first resume.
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
  // RegisterScenes above puts the game's own transition scene back in place of the empty one, so
  // the way back runs with a real subscriber.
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
  // The flag is set by hand in both directions, so only the gate in EnterNextSeason is tested and
  // no season has to be played.
  user.CurrentUserVariedData()->SetIsCompletedCurrentSeason(false);
  BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), season);
  user.CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
  BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(user.PermanentUserData()->ActiveSeasonIndex(), season + 1);
}


// A season played to its boss box by the scripted player in the booted game, then moved on.
class GameManagerWorkerSeasonPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Boot());
    // A fixed seed, set after the boot and before the player acts, keeps the random draws of the
    // play the same from run to run.
    game::RandomSource::Shared().Seed(11);
    // The player gets Play as its way to let time pass, so its waiting goes through real game
    // frames. Play is static so that it can be handed over as a plain function.
    player = std::make_unique<game::testing::ScriptedPlayer>(User(), Play);
  }
  // Dereferences the manager's user data, so it may be called only after a successful boot.
  static game::UserData& User() { return *BootedGame::Manager().UserData(); }
  static game::GoalService& Goals() { return game::GoalService::Instance(); }
  static game::DataManager& Data() { return game::DataManager::Instance(); }
  // Play time passes as the game's own frames.
  static void Play(game::TimeSpan span) {
    // Seconds times the target frame rate, with any part of a frame cut off by the cast.
    BootedGame::StepFrames(static_cast<int>(span.TotalSeconds() * GameManager::TargetFrameRate));
  }
  // The assert leaves only this helper, not the calling test, so callers check the state they
  // depend on right after it.
  static void Await(engine::Routine routine) { ASSERT_TRUE(BootedGame::Await(std::move(routine))); }
  static std::vector<int> ActiveGoalIds() {
    std::vector<int> ids;
    for (const game::GoalSubItem* item : Goals().ActiveGoalSubItems()) {
      ids.push_back(item->GoalItemConfig().GoalID());
    }
    return ids;
  }
  // Reads the configuration of the season and town now in use, so the result changes with a move
  // or switch and must be fetched anew each time. The ids come in the order easy, medium, hard,
  // and each library needs at least one goal.
  static std::vector<int> FirstGoalIdsOfTheSeason() {
    std::vector<int> ids;
    for (const game::GoalLib lib : {game::GoalLib::Easy, game::GoalLib::Medium, game::GoalLib::Hard}) {
      ids.push_back(Data().FindGoalConfigsByLib(lib)->front().GoalID());
    }
    return ids;
  }

  BootedGame game;
  // Declared after the game so that it is destroyed first, while the user data it refers to still
  // exists.
  std::unique_ptr<game::testing::ScriptedPlayer> player;
};

TEST_F(GameManagerWorkerSeasonPlay, TheBossBoxOpensTheNextSeasonWithTheSeasonStateReset) {
  game::UserData& user = User();
  // Held across the season move on purpose: the later checks read through the same pointer, so the
  // move has to change this data in place.
  const auto town = user.CurrentUserVariedData();
  ASSERT_EQ(town->ActiveSeasonIndex(), 1);
  EXPECT_EQ(ActiveGoalIds(), FirstGoalIdsOfTheSeason());
  // A new player's first season counts as completed; the boss box is what completes it here.
  town->SetIsCompletedCurrentSeason(false);
  BootedGame::Manager().EnterNextSeason();
  ASSERT_EQ(town->ActiveSeasonIndex(), 1);

  const int required = Data().SeasonConfig()->RequireReachGoalCount();
  const int claimed = player->PlayUntilBossGoal(12);
  ASSERT_TRUE(Goals().GoalAssociateMode().IsReachedBossGoal()) << "claimed " << claimed << " of " << required;
  EXPECT_EQ(town->ReachedGoalCount(), claimed);
  // Claiming the boss box is what marks the season as completed, which EnterNextSeason requires.
  ASSERT_NE(player->BeatBossAndClaimBox(), nullptr);
  ASSERT_TRUE(town->IsCompletedCurrentSeason());

  // What the move resets and what it keeps.
  town->FreeBonusData()->SetLastObtainTime(game::DateTime::FromCivil(2026, 12, 1));
  // The fields around here get values that differ from their reset state, or the checks after the
  // move would pass even if nothing were reset.
  town->FreeBonusData()->SetObtainTimesOfDay(2);
  town->StoreData()->StoreGalleryData()->SetGalleryNextRefreshTime(game::DateTime::FromCivil(2026, 12, 2));
  town->TradeData()->SetTradeState(game::TradeState::HoldOn);
  // Copied before the move, because cola, the cash history and the card level must come through it
  // unchanged.
  const int cola = town->Cola();
  const double history = town->HistoryObtainedCash();
  const int cardLevel = game::BusinessService::Instance().UnlockedGalleryBusinesses().front()->GetCurrentLevel();
  std::vector<std::string> steps;
  user.OnAscensionStarted.Add([&] { steps.push_back("started"); });
  user.OnAscensionFinished.Add([&] { steps.push_back("finished"); });
  std::vector<game::EventType> unlocked;
  game::EventBus::Instance().OnNewEventUnlocked.Add([&](game::EventType type) { unlocked.push_back(type); });

  BootedGame::Manager().EnterNextSeason();
  // Read straight after the call: both events are raised inside EnterNextSeason, once each and in
  // this order.
  EXPECT_EQ(steps, (std::vector<std::string>{"started", "finished"}));
  EXPECT_EQ(town->ActiveSeasonIndex(), 2);
  EXPECT_EQ(Data().SeasonConfig()->ID, 2);
  // The cash is replaced, not topped up. The configuration is already that of season 2, as the
  // line above confirms.
  EXPECT_DOUBLE_EQ(user.Cash(), Data().SeasonConfig()->StartingCash());
  EXPECT_EQ(town->ReachedGoalCount(), 0);
  EXPECT_FALSE(town->IsCompletedCurrentSeason());
  EXPECT_TRUE(town->FreeBonusData()->LastObtainTime().IsMin());
  // The count stays at the 2 set above although the last obtain time is cleared, so the two are
  // not reset together.
  EXPECT_EQ(town->FreeBonusData()->ObtainTimesOfDay(), 2);
  EXPECT_TRUE(town->StoreData()->StoreGalleryData()->GalleryNextRefreshTime().IsMin());
  EXPECT_EQ(town->TradeData()->TradeState(), game::TradeState::Cooldown);
  EXPECT_EQ(town->Cola(), cola);
  EXPECT_DOUBLE_EQ(town->HistoryObtainedCash(), history);
  EXPECT_EQ(game::BusinessService::Instance().UnlockedGalleryBusinesses().front()->GetCurrentLevel(), cardLevel);
  for (game::Business* business : game::BusinessService::Instance().ActiveBusinessesInMap()) {
    EXPECT_FALSE(business->IsBuilt()) << business->BusinessID();
    // An id without a configuration in the new season would mean that a business of the old one
    // was left on the map.
    EXPECT_NE(Data().FindActiveBusinessById(business->BusinessID()), nullptr) << business->BusinessID();
  }
  // The season's goals from their first, the boss goal of the new season, its feature unlocks.
  EXPECT_EQ(ActiveGoalIds(), FirstGoalIdsOfTheSeason());
  for (const game::GoalSubItem* item : Goals().ActiveGoalSubItems()) {
    EXPECT_FALSE(item->GoalData()->HasClaimed());
    EXPECT_EQ(item->GoalData()->CrossedGoalOffset(), -1);
  }
  EXPECT_FALSE(Goals().GoalAssociateMode().IsReachedBossGoal());
  EXPECT_EQ(unlocked, std::vector<game::EventType>{game::EventType::STORE_EXCHANGE_GALLERY_UNLOCKED});
  // Still locked in season 2, while the start-up test with a save in season 4 finds it unlocked.
  EXPECT_FALSE(user.FeatureSwitcher()->IsFreeBonusUnlocked());

  // The last season's automated businesses pay nothing into the new one.
  Play(game::TimeSpan::FromSeconds(60));
  EXPECT_DOUBLE_EQ(user.Cash(), Data().SeasonConfig()->StartingCash());
  // The new season plays: its businesses count for its goals.
  player->PlayRound(0);
  const int inSeason2 = player->ClaimReadyGoals();
  EXPECT_GT(inSeason2, 0);
  // The count began again at zero with the move, so it equals the goals claimed since then.
  EXPECT_EQ(town->ReachedGoalCount(), inSeason2);
  // Not again until its own boss box.
  BootedGame::Manager().EnterNextSeason();
  EXPECT_EQ(town->ActiveSeasonIndex(), 2);
}

TEST_F(GameManagerWorkerSeasonPlay, TheEventTownReachesItsCashThresholdsThroughTheTownSwitch) {
  // Answers with the same number that EnterActivity gets below, and is set before the switch needs
  // it.
  game::UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
  game::UserData& user = User();
  // Goals and cash of the main town are noted before leaving, to prove on return that the event
  // town did not touch them.
  const std::vector<int> mainGoals = ActiveGoalIds();
  const double mainCash = user.Cash();
  Await(BootedGame::Manager().EnterActivity(1));
  ASSERT_EQ(user.ContentMode(), game::UserData::Content::TimeLimitedEvent);
  // Cash follows the town in use: the same call gives the event town's starting cash here and the
  // main town's own cash after the return.
  EXPECT_DOUBLE_EQ(user.Cash(), Data().SeasonConfig()->StartingCash());
  EXPECT_EQ(ActiveGoalIds(), FirstGoalIdsOfTheSeason());
  // The kind of goal mode depends on the town. The cast gives null for any other kind, such as the
  // boss fight of the main town.
  auto* mode = dynamic_cast<game::CashCollectionMode*>(&Goals().GoalAssociateMode());
  ASSERT_NE(mode, nullptr);
  const int total = mode->TotalCashRequirementBreakpointCount();
  ASSERT_GT(total, 1);
  int reached = 0;
  mode->OnCashRequirementBreakpointReached.Add([&](const std::optional<game::RewardItem>&) { ++reached; });
  for (int round = 0; round < 4; ++round) {
    player->PlayRound(round);
    player->ClaimReadyGoals();
  }
  EXPECT_GT(reached, 0);
  // One event per breakpoint: the mode's own count must agree with the number of events heard.
  EXPECT_EQ(mode->ReachedCashRequirementBreakpointCount(), reached);
  EXPECT_EQ(user.CurrentUserVariedData()->ReachedGoalCount(), 0) << "the event town has no boss goal";

  // Back in the main town: its own goals, mode and cash; the event town's businesses pay nothing there.
  Await(BootedGame::Manager().EnterMainGame());
  ASSERT_EQ(user.ContentMode(), game::UserData::Content::Permanent);
  EXPECT_EQ(Goals().GoalAssociateMode().GetGoalAssociateType(), game::GoalAssociateType::BossFight);
  EXPECT_EQ(ActiveGoalIds(), mainGoals);
  Play(game::TimeSpan::FromSeconds(60));
  EXPECT_DOUBLE_EQ(user.Cash(), mainCash);

  // Again in the event town: the count comes back from the cash history, without an event.
  Await(BootedGame::Manager().EnterActivity(1));
  // Fetched again instead of using the earlier pointer, because the main town had a different mode
  // in between.
  auto* again = dynamic_cast<game::CashCollectionMode*>(&Goals().GoalAssociateMode());
  ASSERT_NE(again, nullptr);
  // The number was counted on the first visit, so a match shows that the mode did not start again
  // from zero.
  EXPECT_EQ(again->ReachedCashRequirementBreakpointCount(), reached);
}

TEST(GameManagerWorkerBoot, SignInReplyWithoutItsUserShowsTheErrorAndTheRetryGoesOn) {
  BootedGame game;
  tests::LoopbackServer empty;
  // The request itself succeeds, but the JSON object in the reply is empty. This reaches the check
  // for a user in the reply, which a stopped server never does.
  empty.SetReply(200, "OK", "{}");
  BootedGame::PointAt(empty.Url(""));
  std::vector<bool> responses;
  game.Start();
  BootedGame::Manager().onLoadingResponse.Add([&responses](bool ok) { responses.push_back(ok); });
  // This server does not belong to the BootedGame, so the loop polls it by hand before each frame.
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return !responses.empty(); }, [&] {
    empty.Poll();
    engine::Application::StepFrame();
  }));
  EXPECT_EQ(responses, std::vector<bool>{false});
  // The reply must not leave a partly filled user in the cache.
  EXPECT_TRUE(game::LumoUserInfoCache::Instance().CurrentUser().user_id == std::nullopt);
  auto screen = engine::FindInScenes<game::LaunchScreen>();
  ASSERT_TRUE(screen && screen->ShownDialog());
  EXPECT_EQ(screen->ShownDialog()->title, "ERROR");

  // The game's own server was never stopped here, so pointing back at it is enough for the retry
  // to succeed.
  BootedGame::PointAt(game.Server().Domain());
  screen->PressDialogButton();
  ASSERT_TRUE(BootedGame::StepUntil(BootedGame::MainSceneReady));
  EXPECT_EQ(responses, (std::vector<bool>{false, true}));
}

}  // namespace
