/*
 * Checks the debug console from logged line to file and view. Log collects lines and opens a file
 * named after the clock time, and FinishLog writes the collected text to it. The view, when the
 * debug scene is loaded, shows the same text, and its Clear finishes the log. The fixture resets
 * the stored values and singletons around each test and sets a manual clock, so file names are
 * predictable.
 */
#include "game/debug/ConsoleService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/DeviceClock.h"
#include "engine/app/ManualClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/debug/ConsoleView.h"
#include "game/core/DebugManager.h"
#include "game/debug/EditorDebugHelper.h"
#include "tests/engine/EngineFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

class ConsoleServiceTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Stored values and singletons are cleared before and after each test, so an open log or a
    // switch left on cannot reach the next one.
    engine::KeyValueStore::Default().DeleteAll();
    SingletonRegistry::ResetAllForTests();
    Clock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(1798292400)));  // 2026-12-26T13:40:00
  }
  void TearDown() override {
    engine::KeyValueStore::Default().DeleteAll();
    SingletonRegistry::ResetAllForTests();
    EngineFixture::TearDown();
  }

  // Casting to a reference throws std::bad_cast if the current clock is not a manual one, so a
  // wrong set-up fails at once.
  static engine::ManualClock& Clock() { return dynamic_cast<engine::ManualClock&>(*engine::DeviceClock::Current()); }

  // The console logs in the data folder, by name.
  std::vector<std::string> LogFiles() const {
    std::vector<std::string> names;
    // Iterating a folder that does not exist would throw.
    if (!std::filesystem::exists(folder.Path())) {
      return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      // A match at position 0 means the name starts with the prefix; other files in the folder are
      // ignored.
      if (name.rfind("track_", 0) == 0) {
        names.push_back(name);
      }
    }
    // Directory order is unspecified. The names carry the time from the largest unit down, so
    // sorting them also puts them in time order.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string FileText(const std::string& name) const {
    // The marker keeps a missing file apart from an empty one, which matters where a test expects
    // "".
    return engine::Files::ReadAll(folder.Path() / name).value_or("<missing>");
  }

  engine::Ref<ConsoleView> LoadDebugScene() {
    // The scene is registered first so that it can be loaded by name.
    EditorDebugHelper::RegisterDebugScene();
    engine::SceneManager::LoadScene(EditorDebugHelper::DebugSceneName);
    // The view starts hidden while event logging is off, and this search still finds it.
    engine::Ref<engine::SceneObject> object = engine::FindObjectByName("consoleView", true);
    // Without the object an empty reference is returned, which the tests check before using the
    // view.
    return object ? object->GetComponent<ConsoleView>() : engine::Ref<ConsoleView>();
  }
  static std::string Shown(const engine::Ref<ConsoleView>& view) { return view->ConsoleItem->text; }

  platform::testing::TempDataFolder folder;
};

TEST_F(ConsoleServiceTest, LinesAreKeptWithoutAViewAndWrittenAtTheFinish) {
  ConsoleService::Log("open_shop:main-icon");
  ConsoleService::Log("StartLevel:chapter1-1");
  ConsoleService::Log("FinishLevel:chapter1-1");
  // Three lines share one file, named by the time of the first.
  ASSERT_EQ(LogFiles(), std::vector<std::string>{"track_2026-12-26T13-40-00.txt"});
  EXPECT_EQ(FileText(LogFiles()[0]), "");  // opened empty, written at the finish
  ConsoleService::FinishLog();
  EXPECT_EQ(FileText("track_2026-12-26T13-40-00.txt"),
            "open_shop:main-icon\n\nStartLevel:chapter1-1\n\nFinishLevel:chapter1-1\n\n");

  // The next line opens a new file under the new time; the finished one keeps its text.
  Clock().Advance(std::chrono::seconds(65));
  ConsoleService::Log("buy_boxes:main-gold_box");
  ConsoleService::FinishLog();
  EXPECT_EQ(LogFiles(), (std::vector<std::string>{"track_2026-12-26T13-40-00.txt", "track_2026-12-26T13-41-05.txt"}));
  EXPECT_EQ(FileText("track_2026-12-26T13-41-05.txt"), "buy_boxes:main-gold_box\n\n");
  EXPECT_EQ(FileText("track_2026-12-26T13-40-00.txt"),
            "open_shop:main-icon\n\nStartLevel:chapter1-1\n\nFinishLevel:chapter1-1\n\n");
}

TEST_F(ConsoleServiceTest, FinishWithoutALogWritesNothingAndALogInTheSameSecondReplacesTheFile) {
  // Nothing was logged, so finishing must not create an empty file.
  ConsoleService::FinishLog();
  EXPECT_TRUE(LogFiles().empty());
  ConsoleService::Log("first");
  ConsoleService::FinishLog();
  // The clock has not moved, so this log gets the same file name as the finished one.
  ConsoleService::Log("second");
  EXPECT_EQ(FileText("track_2026-12-26T13-40-00.txt"), "first\n\n");  // kept until the finish
  ConsoleService::FinishLog();
  // Still one file: the second text replaces the first instead of being appended.
  EXPECT_EQ(LogFiles().size(), 1u);
  EXPECT_EQ(FileText("track_2026-12-26T13-40-00.txt"), "second\n\n");
}

TEST_F(ConsoleServiceTest, DebugSceneViewShowsTheTextAndItsClearFinishesTheLog) {
  engine::Ref<ConsoleView> view = LoadDebugScene();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->sceneObject().activeSelf());  // event logging is off
  ConsoleService::Log("a:main-hit");
  // Each line is followed by a blank one, in the view as in the file.
  EXPECT_EQ(Shown(view), "a:main-hit\n\n");  // refreshed while hidden too
  ConsoleService::ShowView();
  EXPECT_TRUE(view->sceneObject().activeInHierarchy());
  // The text item must be active in the hierarchy too, or an open view would show nothing.
  EXPECT_TRUE(view->ConsoleItem->sceneObject().activeInHierarchy());
  ConsoleService::Log("b:main-hit");
  EXPECT_EQ(Shown(view), "a:main-hit\n\nb:main-hit\n\n");
  view->Clear();
  EXPECT_EQ(Shown(view), "");
  // Clear empties the view only after the text has gone to the file, so nothing is lost.
  EXPECT_EQ(FileText("track_2026-12-26T13-40-00.txt"), "a:main-hit\n\nb:main-hit\n\n");
  ConsoleService::HideView();
  EXPECT_FALSE(view->sceneObject().activeSelf());
}

TEST_F(ConsoleServiceTest, DebugSceneShowsTheConsoleWhileEventLoggingIsOn) {
  // Both switches are set before the scene loads, since its view takes its visibility from them
  // without a call to ShowView.
  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetIsLogEvent(true);
  engine::Ref<ConsoleView> view = LoadDebugScene();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->sceneObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
