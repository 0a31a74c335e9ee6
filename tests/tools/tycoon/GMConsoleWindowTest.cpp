// The real game in a window on a display (under xvfb-run, whose screen is smaller than the
// 1080 x 1920 reference), driven by real X pointer and key events from xdotool, against the
// devserver with its debug switch on; skipped without a display or without xdotool.
#include <gtest/gtest.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/SaveFile.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using namespace std::chrono_literals;
using tests::DevServerProcess;
using tests::TycoonProcess;

// Screen points of the debug scene, in reference pixels from the top left.
constexpr tests::ScreenPoint GMButton{60, 230};
constexpr tests::ScreenPoint CommandInput{430, 460};

TEST(GMConsoleWindowTest, InDebugModeTheGMButtonOpensTheConsoleWhoseTypedCashLandsInTheSave) {
  if (!tests::CanDriveWindows()) {
    GTEST_SKIP() << "no display or no xdotool";
  }
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog("[EditorDebugHelper] debug scene loaded")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[GameManager] main scene ready")) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found()) << game.Log();
  ASSERT_TRUE(window.Focus());

  // Taps on the hidden button until the console opens (the 11th; a tap that only focuses the
  // window may be lost).
  ASSERT_TRUE(window.MoveTo(GMButton));
  std::this_thread::sleep_for(200ms);
  for (int tap = 0; tap < 15 && game.Log().find("[GMButton] open debug view") == std::string::npos; ++tap) {
    ASSERT_TRUE(window.Xdotool("click 1"));
    game.WaitForLog("[GMButton] click times: " + std::to_string(2 * tap + 1), 2s);
  }
  ASSERT_TRUE(game.WaitForLog("[GMButton] open debug view", 2s)) << game.Log();
  ASSERT_TRUE(game.WaitForLog("GMCommand: 状态列表")) << "the console starts with the status";

  ASSERT_TRUE(window.MoveTo(CommandInput));
  ASSERT_TRUE(window.Xdotool("click 1"));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(window.Type("add cash 5 2"));
  ASSERT_TRUE(window.Key("Return"));
  ASSERT_TRUE(game.WaitForLog("GMCommand: 添加金钱")) << game.Log();

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  const auto save = tests::SaveFile(folder / "data").Read();
  ASSERT_TRUE(save);
  EXPECT_GE((*save)["PermanentUserData"]["Cash"].get<double>(), 5000000.0);
}

}  // namespace
