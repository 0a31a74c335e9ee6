// The real game in a window on a display (under xvfb-run, whose screen is smaller than the
// 1080 x 1920 reference), driven by real X pointer and key events from xdotool, against the
// devserver with its debug switch on; skipped without a display or without xdotool.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"
#include "game/player/UserData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using namespace std::chrono_literals;
using tests::DevServerProcess;
using tests::TycoonProcess;

// Screen points of the debug scene, in reference pixels from the top left.
constexpr int GMButtonX = 60;
constexpr int GMButtonY = 230;
constexpr int CommandInputX = 430;
constexpr int CommandInputY = 460;

// What a command prints, "" when it fails.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      text += buffer;
    }
    ::pclose(pipe);
  }
  return text;
}

class GameWindow {
 public:
  // The visible window of the process, once it shows.
  explicit GameWindow(int pid) {
    const std::string found = Output("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid));
    id_ = found.substr(0, found.find('\n'));
  }
  bool Found() const { return !id_.empty(); }

  bool Xdotool(const std::string& command) const {
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  // Moves the pointer to a reference point through the window's fit-and-centre scaling.
  bool PointerAt(int x, int y) const {
    int width = 0;
    int height = 0;
    const std::string geometry = Output("xdotool getwindowgeometry " + id_);
    const auto at = geometry.find("Geometry: ");
    if (at == std::string::npos || std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height) != 2) {
      return false;
    }
    const float scale = std::min(width / 1080.0f, height / 1920.0f);
    const int wx = static_cast<int>((width - 1080.0f * scale) / 2 + x * scale);
    const int wy = static_cast<int>((height - 1920.0f * scale) / 2 + y * scale);
    return Xdotool("mousemove --sync --window " + id_ + " " + std::to_string(wx) + " " + std::to_string(wy));
  }
  bool Focus() const { return Xdotool("windowfocus --sync " + id_); }

 private:
  std::string id_;
};

std::optional<double> SavedCash(const std::filesystem::path& save) {
  game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  std::optional<double> cash;
  game::LocalStoreService(save).Load([&](std::optional<game::ActionException> error, std::optional<std::string> text) {
    game::UserData user;
    std::string problem;
    if (!error && text && game::UserData::Schema().FromText(*text, user, problem)) {
      cash = user.Cash();
    }
  });
  return cash;
}

TEST(TycoonWindow, InDebugModeTheGMButtonOpensTheConsoleWhoseTypedCashLandsInTheSave) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no display or no xdotool";
  }
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog("[EditorDebugHelper] debug scene loaded")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[GameManager] main scene ready")) << game.Log();
  const GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found()) << game.Log();
  ASSERT_TRUE(window.Focus());

  // Taps on the hidden button until the console opens (the 11th; a tap that only focuses the
  // window may be lost).
  ASSERT_TRUE(window.PointerAt(GMButtonX, GMButtonY));
  std::this_thread::sleep_for(200ms);
  for (int tap = 0; tap < 15 && game.Log().find("[GMButton] open debug view") == std::string::npos; ++tap) {
    ASSERT_TRUE(window.Xdotool("click 1"));
    game.WaitForLog("[GMButton] click times: " + std::to_string(2 * tap + 1), 2s);
  }
  ASSERT_TRUE(game.WaitForLog("[GMButton] open debug view", 2s)) << game.Log();
  ASSERT_TRUE(game.WaitForLog("GMCommand: 状态列表")) << "the console starts with the status";

  ASSERT_TRUE(window.PointerAt(CommandInputX, CommandInputY));
  ASSERT_TRUE(window.Xdotool("click 1"));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(window.Xdotool("type --delay 40 'add cash 5 2'"));
  ASSERT_TRUE(window.Xdotool("key Return"));
  ASSERT_TRUE(game.WaitForLog("GMCommand: 添加金钱")) << game.Log();

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  const std::optional<double> cash = SavedCash(folder / "data" / game::LocalStoreService::FileName);
  ASSERT_TRUE(cash);
  EXPECT_GE(*cash, 5000000.0);
}

}  // namespace
