// A player in the real game's window on a display (under xvfb-run, for instance) opens the store
// from the HUD and buys a gold box with coins, with real X pointer events sent by xdotool; the
// save written at exit tells what was charged. Skipped without a display or without xdotool.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"
#include "game/services/shop/GoldBox.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using namespace std::chrono_literals;
using tests::DevServerProcess;
using tests::TycoonProcess;

constexpr const char* MainSceneReady = "[GameManager] main scene ready";
constexpr int StartingCoins = 1000;
// Places a player taps, in reference pixels from the centre of the 1080 x 1920 screen, y up:
// the HUD's store button, the gold row's action under the "Buy Boxes" title (the only shown
// row), and the box preview's confirm.
struct Point {
  float x, y;
};
constexpr Point StoreButton{300, -830};
constexpr Point GoldRowAction{130, 346};
constexpr Point PreviewConfirm{0, -380};

std::string SaveKey() {
  engine::json::Json config;
  engine::json::Parse(
      engine::Files::ReadAll(std::string(TYCOON_SOURCE_DIR) + "/assets/Resources/GameData/Config/AppConfig/Android_AppConfig.json")
          .value_or(""),
      config);
  return config.value("SaveKey", "");
}

// The save file's record, or null.
engine::json::Json ReadSave(const std::filesystem::path& file) {
  game::Extensions::SetSaveKey(SaveKey());
  const engine::CryptoResult plain = game::Extensions::DecryptWithAES(engine::Files::ReadAll(file).value_or(""));
  engine::json::Json save;
  engine::json::Parse(plain.value, save);
  return save;
}

bool WriteSave(const std::filesystem::path& file, const engine::json::Json& save) {
  game::Extensions::SetSaveKey(SaveKey());
  const engine::CryptoResult cipher = game::Extensions::EncryptWithAES(engine::json::Dump(save));
  return cipher && engine::Files::WriteAtomic(file, cipher.value);
}

// The game's window on the display, and taps on it through its fit-to-window scaling.
class GameWindow {
 public:
  explicit GameWindow(pid_t pid) {
    const std::string search = "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null";
    if (FILE* found = ::popen(search.c_str(), "r")) {
      char line[64] = {};
      if (std::fgets(line, sizeof line, found)) {
        id_ = std::to_string(std::strtoul(line, nullptr, 10));
      }
      ::pclose(found);
    }
  }
  bool Found() const { return !id_.empty() && id_ != "0"; }
  bool Tap(Point at) const {
    int width = 0;
    int height = 0;
    if (FILE* geometry = ::popen(("xdotool getwindowgeometry " + id_).c_str(), "r")) {
      char line[128] = {};
      while (std::fgets(line, sizeof line, geometry)) {
        std::sscanf(line, " Geometry: %dx%d", &width, &height);
      }
      ::pclose(geometry);
    }
    if (width <= 0 || height <= 0) {
      return false;
    }
    const float scale = std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f);
    const int x = static_cast<int>((static_cast<float>(width) - 1080.0f * scale) / 2.0f + (540.0f + at.x) * scale);
    const int y = static_cast<int>((static_cast<float>(height) - 1920.0f * scale) / 2.0f + (960.0f - at.y) * scale);
    const std::string command = "xdotool mousemove --sync --window " + id_ + " " + std::to_string(x) + " " + std::to_string(y) +
                                " mousedown 1 sleep 0.05 mouseup 1 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

 private:
  std::string id_;
};

// Taps until the log holds the line: a tap during a dialog's opening may fall beside its button.
bool TapUntilLogged(const GameWindow& window, const TycoonProcess& game, Point at, const std::string& line) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!window.Tap(at)) {
      return false;
    }
    if (game.WaitForLog(line, 3s)) {
      return true;
    }
  }
  return false;
}

TEST(StoreWindowTest, APlayerBuysAGoldBoxWithCoinsFromTheHudsStoreButton) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no display or no xdotool";
  }
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  const auto saveFile = folder / "data" / game::LocalStoreService::FileName;
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "2"}, "first.log");
    ASSERT_EQ(first.Wait(), 0) << first.Log();
  }
  // The player has reached the store and the gold box, and has coins.
  engine::json::Json save = ReadSave(saveFile);
  ASSERT_TRUE(save.is_object());
  save["Coins"] = StartingCoins;
  save["FeatureSwitcher"]["IsStoreGalleryUnlocked"] = true;
  save["FeatureSwitcher"]["IsGoldBoxUnlocked"] = true;
  ASSERT_TRUE(WriteSave(saveFile, save));

  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", false);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady)) << game.Log();
  GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  ASSERT_TRUE(TapUntilLogged(window, game, StoreButton, "[StoreScreen] entered")) << game.Log();
  ASSERT_TRUE(TapUntilLogged(window, game, GoldRowAction, "[StoreScreen] the box preview is open")) << game.Log();
  ASSERT_TRUE(TapUntilLogged(window, game, PreviewConfirm, "[StoreScreen] a box reward goes to the box dialog")) << game.Log();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Log();

  const engine::json::Json saved = ReadSave(saveFile);
  ASSERT_TRUE(saved.is_object());
  const int coins = saved.value("Coins", -1);
  EXPECT_EQ(coins, StartingCoins - game::GoldBox::CoinsCost) << "the box was paid once";
  const engine::json::Json& store = saved["PermanentUserData"]["StoreData"];
  // Bought and not opened, or opened when the box dialog went at exit: either way paid once.
  EXPECT_TRUE(store.value("CanClaimGoldBox", false) || !store.value("IsFirstOpenGoldBox", true)) << store.dump();
  EXPECT_EQ(game.Log().find("was bought and waits to be opened"), std::string::npos) << "no second purchase";
}

}  // namespace
