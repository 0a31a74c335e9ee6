// A player in the real game's window on a display (under xvfb-run, for instance) buys in the
// store with real X pointer events sent by xdotool: coins for real money, a time skip, a card
// trade and a gold box; the save written at exit tells what was charged and credited. Skipped
// without a display or without xdotool.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
constexpr int StartingCola = 200;
// The devserver's first coin pack and first time skip.
constexpr int CoinPack = 100;
constexpr int TimeSkipCoins = 30;
// Places a player taps, in reference pixels from the centre of the 1080 x 1920 screen, y up.
struct Point {
  float x, y;
};
// The HUD: the store button, the coin bar, the cash bar's store shortcut.
constexpr Point StoreButton{300, -830};
constexpr Point CoinBar{0, 880};
constexpr Point CashShortcut{-197, 880};
// The first coin pack's buy button, its row at the foot of the list once scrolled there; the
// first time skip's, its row in the middle once scrolled there.
constexpr Point FirstCoinPackBuy{-335, -670};
constexpr Point FirstTimeSkipBuy{-335, -165};
// The purchase confirmation's buy button and the time skip claim's collect button.
constexpr Point ConfirmBuy{190, -240};
constexpr Point ClaimCollect{0, -270};
// The store from its top: the first trade card under the card trade's title, and the gold row's
// action under the "Buy Boxes" title below the trade row (the only box shown).
constexpr Point FirstTradeCard{-335, 336};
constexpr Point GoldRowAction{130, -292};
// The trade dialog's trade and close buttons, the box preview's confirm.
constexpr Point TradeConfirm{0, -390};
constexpr Point TradeClose{360, 470};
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
    const std::string command = "xdotool mousemove --window " + id_ + " " + std::to_string(x) + " " + std::to_string(y) +
                                " mousedown 1 sleep 0.05 mouseup 1 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

 private:
  std::string id_;
};

// How often the log holds the line.
std::size_t Count(const TycoonProcess& game, const std::string& line) {
  const std::string log = game.Log();
  std::size_t count = 0;
  for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size())) {
    ++count;
  }
  return count;
}

// Taps until the log holds the line once more: a tap during a dialog's opening may fall beside
// its button. Polls the log, as the game's own progress lines are the only sign of its state.
bool TapUntilLogged(const GameWindow& window, const TycoonProcess& game, Point at, const std::string& line) {
  const std::size_t before = Count(game, line);
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!window.Tap(at)) {
      return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + 1500ms;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Count(game, line) > before) {
        return true;
      }
      std::this_thread::sleep_for(5ms);
    }
  }
  return false;
}

TEST(StoreWindowTest, APlayerBuysCoinsATimeSkipACardAndAGoldBoxEachOnce) {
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
  // The player has reached the store, the gold box and the card trade, has coins and cola, and
  // a first business that collects by itself, so a time skip earns cash.
  engine::json::Json save = ReadSave(saveFile);
  ASSERT_TRUE(save.is_object());
  save["Coins"] = StartingCoins;
  save["PermanentUserData"]["Cola"] = StartingCola;
  for (const char* feature : {"IsStoreGalleryUnlocked", "IsGoldBoxUnlocked", "IsStoreExchangeGalleryUnlocked"}) {
    save["FeatureSwitcher"][feature] = true;
  }
  engine::json::Json& business = save["PermanentUserData"]["ActiveBusinessesData"][0];
  business["IsBuilt"] = true;
  business["HasAutoCollect"] = true;
  business["CustomerCount"] = 5;
  // The season's new goals were shown already: their dialog does not come over the store.
  engine::json::Json shown = engine::json::Json::array();
  for (const char* goal : {"EasyGoalData", "MediumGoalData", "HardGoalData"}) {
    shown.push_back(save["PermanentUserData"][goal].value("GoalID", 0));
  }
  save["PermanentUserData"]["UiDisplayer"]["NewGoalDisplayerData"]["NewGoalDialogShowedDatas"] =
      engine::json::Json::array({{{"SeasonIndex", save["PermanentUserData"].value("ActiveSeasonIndex", 1)}, {"ShowedGoalIdList", shown}}});
  ASSERT_TRUE(WriteSave(saveFile, save));
  const double cash = save["PermanentUserData"].value("Cash", 0.0);

  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady)) << game.Log();
  GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  const auto tap = [&](Point at, const std::string& line) { return TapUntilLogged(window, game, at, line); };
  // Coins for real money: the HUD's coin bar shows the coin packs, the store stand-in sells one.
  ASSERT_TRUE(tap(CoinBar, "[StoreScreen] coins in view")) << game.Log();
  ASSERT_TRUE(tap(FirstCoinPackBuy, "[StoreScreen] the Tiny Pack went to the shop")) << game.Log();
  // A time skip from the cash bar's shortcut, through both steps; its claim returns to the map.
  ASSERT_TRUE(tap(CashShortcut, "[StoreScreen] cash in view")) << game.Log();
  ASSERT_TRUE(tap(FirstTimeSkipBuy, "[StoreScreen] the purchase confirmation is open")) << game.Log();
  ASSERT_TRUE(tap(ConfirmBuy, "[StoreScreen] the time skip's claim is open")) << game.Log();
  ASSERT_TRUE(tap(ClaimCollect, "[StoreScreen] the Skip 1 Hour went to the shop")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[StoreScreen] left")) << game.Log();
  // Into the store again, at its top: a card trade for cola, then the gold box.
  ASSERT_TRUE(tap(StoreButton, "[StoreScreen] entered")) << game.Log();
  ASSERT_TRUE(tap(FirstTradeCard, "[StoreScreen] the card trade is open")) << game.Log();
  ASSERT_TRUE(tap(TradeConfirm, "[StoreScreen] a card was traded")) << game.Log();
  ASSERT_TRUE(tap(TradeClose, "[StoreScreen] the card trade closed")) << game.Log();
  ASSERT_TRUE(tap(GoldRowAction, "[StoreScreen] the box preview is open")) << game.Log();
  ASSERT_TRUE(tap(PreviewConfirm, "[StoreScreen] a box reward goes to the box dialog")) << game.Log();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Log();

  const engine::json::Json saved = ReadSave(saveFile);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.value("Coins", -1), StartingCoins + CoinPack - TimeSkipCoins - game::GoldBox::CoinsCost)
      << "the pack credited once; the skip and the box paid once";
  const engine::json::Json& town = saved["PermanentUserData"];
  EXPECT_GT(town.value("Cash", 0.0), cash) << "the skip's cash";
  int trades = 0;
  for (const engine::json::Json& card : town["StoreData"]["StoreGalleryData"]["PropsInGallery"]) {
    trades += card.value("ExchangedTimes", 0);
  }
  EXPECT_EQ(trades, 1);
  EXPECT_LT(town.value("Cola", -1), StartingCola) << "the trade paid its cola";
  const engine::json::Json& store = town["StoreData"];
  // Bought and not opened, or opened when the box dialog went at exit: either way paid once.
  EXPECT_TRUE(store.value("CanClaimGoldBox", false) || !store.value("IsFirstOpenGoldBox", true)) << store.dump();
  EXPECT_EQ(game.Log().find("was bought and waits to be opened"), std::string::npos) << "no second purchase";
}

}  // namespace
