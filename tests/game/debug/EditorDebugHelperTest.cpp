/*
 * Checks when a sign-in answer brings up the debug scene, first with the helper alone on the test
 * engine and then inside the booted game. The fixture's case calls OnLoadingComplete directly and
 * counts loaded scenes by name, while the booted cases reach the helper through the game manager's
 * answer or a sign-in that fails. Debug mode lives in the DebugManager singleton and has to be set
 * before the answer that should see it. Scene loads are checked only after a few frames have run.
 */
#include "game/debug/EditorDebugHelper.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/debug/ConsoleView.h"
#include "game/core/DebugManager.h"
#include "game/online/TrackService.h"
#include "tests/game/app/BootedGame.h"
#include "tests/engine/EngineFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

class EditorDebugHelperTest : public engine::testing::EngineFixture {
 protected:
  // The store and the singletons are cleared before the helper exists, so a debug switch left by
  // an earlier test cannot decide this one.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::KeyValueStore::Default().DeleteAll();
    SingletonRegistry::ResetAllForTests();
    EditorDebugHelper::RegisterDebugScene();
    helper = engine::SceneObject::Create("GameManager")->AddComponent<EditorDebugHelper>();
  }
  void TearDown() override {
    engine::KeyValueStore::Default().DeleteAll();
    SingletonRegistry::ResetAllForTests();
    EngineFixture::TearDown();
  }

  // Counts the copies instead of asking whether one is loaded, so a second load of the same scene
  // would show as 2.
  static int DebugScenes() {
    int count = 0;
    for (std::size_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      count += engine::SceneManager::GetSceneAt(i)->name() == EditorDebugHelper::DebugSceneName ? 1 : 0;
    }
    return count;
  }

  platform::testing::TempDataFolder folder;
  engine::Ref<EditorDebugHelper> helper;
};

TEST_F(EditorDebugHelperTest, SignInAnswersLoadTheDebugSceneOnceInDebugModeOnly) {
  helper->OnLoadingComplete(true);
  engine::Application::RunFrames(3);
  EXPECT_EQ(DebugScenes(), 0);

  DebugManager::Instance().SetIsDebug(true);
  helper->OnLoadingComplete(false);  // a failed sign-in loads it too
  engine::Application::RunFrames(3);
  EXPECT_EQ(DebugScenes(), 1);
  helper->OnLoadingComplete(true);  // a later answer finds it loaded
  engine::Application::RunFrames(3);
  EXPECT_EQ(DebugScenes(), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The whole game: the helper rides on the game manager and hears its sign-in answers.
TEST(EditorDebugHelperWorkerBoot, DebugModeAtASignInAnswerBringsTheConsoleThatMirrorsTheTracker) {
  tests::BootedGame game;
  ASSERT_TRUE(game.Boot());
  EXPECT_FALSE(tests::BootedGame::SceneLoaded(EditorDebugHelper::DebugSceneName));  // the backend's switch is off

  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetIsLogEvent(true);
  // Boot ended without the debug scene, so another answer is raised by hand now that both switches
  // are on.
  tests::BootedGame::Manager().onLoadingResponse(true);
  tests::BootedGame::StepFrames(3);
  ASSERT_TRUE(tests::BootedGame::SceneLoaded(EditorDebugHelper::DebugSceneName));
  TrackService::Instance().LogEvent("open_shop", "main", "icon");
  engine::Ref<engine::SceneObject> view = engine::FindObjectByName("consoleView");
  ASSERT_TRUE(view);
  // The three arguments arrive as one line, name:second-third, closed by two line breaks.
  EXPECT_EQ(view->GetComponent<ConsoleView>()->ConsoleItem->text, "open_shop:main-icon\n\n");
  DebugManager::Instance().SetIsLogEvent(false);
  DebugManager::Instance().SetIsDebug(false);
}

// An edited store with the debug switch on, and a sign-in that fails, so no answer resets it:
// the tools open only where the build allows them.
TEST(EditorDebugHelperWorkerBoot, AStoredDebugSwitchOpensTheToolsOnlyWhereTheBuildAllowsThem) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    tests::BootedGame game;
    // A loopback port with no server expected behind it makes the sign-in fail without leaving the
    // machine.
    tests::BootedGame::PointAt("http://127.0.0.1:1");
    ASSERT_TRUE(AppConfig::Override("AllowDebugTools", allowed ? "true" : "false"));
    DebugManager::Instance().SetIsDebug(true);
    game.Start();
    ASSERT_TRUE(tests::BootedGame::StepUntil([&] { return game.Logged("sign-in failed"); }));
    tests::BootedGame::StepFrames(3);
    // Where the tools are not allowed, the stored switch itself reads off by now, so the scene and
    // IsDebug both follow the same flag.
    EXPECT_EQ(tests::BootedGame::SceneLoaded(EditorDebugHelper::DebugSceneName), allowed);
    EXPECT_EQ(DebugManager::Instance().IsDebug(), allowed);
    // The override and the stored switch are undone in the loop, so neither pass leaves them for
    // the next.
    AppConfig::Override("AllowDebugTools", "false");
    engine::KeyValueStore::Default().DeleteAll();
  }
}

}  // namespace
}  // namespace game
