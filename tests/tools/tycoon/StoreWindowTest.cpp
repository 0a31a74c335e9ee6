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
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/SaveFile.h"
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
// Places a player taps on the 1080 x 1920 screen (pixels, y down).
// The HUD: the store button, the coin bar, the cash bar's store shortcut.
constexpr tests::ScreenPoint StoreButton{840, 1790};
constexpr tests::ScreenPoint CoinBar{540, 80};
constexpr tests::ScreenPoint CashShortcut{343, 80};
// The first coin pack's buy button, its row at the foot of the list once scrolled there; the
// first time skip's, its row in the middle once scrolled there.
constexpr tests::ScreenPoint FirstCoinPackBuy{205, 1630};
constexpr tests::ScreenPoint FirstTimeSkipBuy{205, 1125};
// The purchase confirmation's buy button and the time skip claim's collect button.
constexpr tests::ScreenPoint ConfirmBuy{730, 1200};
constexpr tests::ScreenPoint ClaimCollect{540, 1230};
// The store from its top: the first trade card under the card trade's title, and the gold row's
// action under the "Buy Boxes" title below the trade row (the only box shown).
constexpr tests::ScreenPoint FirstTradeCard{205, 624};
constexpr tests::ScreenPoint GoldRowAction{670, 1252};
// The trade dialog's trade and close buttons, the box preview's confirm.
constexpr tests::ScreenPoint TradeConfirm{540, 1350};
constexpr tests::ScreenPoint TradeClose{900, 490};
constexpr tests::ScreenPoint PreviewConfirm{540, 1450};

TEST(StoreWindowTest, APlayerBuysCoinsATimeSkipACardAndAGoldBoxEachOnce) {
  if (!tests::CanDriveWindows()) {
    GTEST_SKIP() << "no display or no xdotool";
  }
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  tests::SaveFile saveFile(folder / "data");
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "2"}, "first.log");
    ASSERT_EQ(first.Wait(), 0) << first.Log();
  }
  // The player has reached the store, the gold box and the card trade, has coins and cola, and
  // a first business that collects by itself, so a time skip earns cash.
  std::optional<nlohmann::ordered_json> read = saveFile.Read();
  ASSERT_TRUE(read);
  nlohmann::ordered_json& save = *read;
  save["Coins"] = StartingCoins;
  save["PermanentUserData"]["Cola"] = StartingCola;
  for (const char* feature : {"IsStoreGalleryUnlocked", "IsGoldBoxUnlocked", "IsStoreExchangeGalleryUnlocked"}) {
    save["FeatureSwitcher"][feature] = true;
  }
  nlohmann::ordered_json& business = save["PermanentUserData"]["ActiveBusinessesData"][0];
  business["IsBuilt"] = true;
  business["HasAutoCollect"] = true;
  business["CustomerCount"] = 5;
  // Past the tutorial, with the season's new goals shown: no guide or goal dialog comes over the store.
  tests::SaveFile::SkipIntroductions(save);
  ASSERT_TRUE(saveFile.Write(save));
  const double cash = save["PermanentUserData"].value("Cash", 0.0);

  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  const auto tap = [&](tests::ScreenPoint at, const std::string& line) { return window.TapUntilLoggedAgain(game, at, line); };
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

  const std::optional<nlohmann::ordered_json> reread = saveFile.Read();
  ASSERT_TRUE(reread);
  const nlohmann::ordered_json& saved = *reread;
  EXPECT_EQ(saved.value("Coins", -1), StartingCoins + CoinPack - TimeSkipCoins - game::GoldBox::CoinsCost)
      << "the pack credited once; the skip and the box paid once";
  const nlohmann::ordered_json& town = saved["PermanentUserData"];
  EXPECT_GT(town.value("Cash", 0.0), cash) << "the skip's cash";
  int trades = 0;
  for (const nlohmann::ordered_json& card : town["StoreData"]["StoreGalleryData"]["PropsInGallery"]) {
    trades += card.value("ExchangedTimes", 0);
  }
  EXPECT_EQ(trades, 1);
  EXPECT_LT(town.value("Cola", -1), StartingCola) << "the trade paid its cola";
  const nlohmann::ordered_json& store = town["StoreData"];
  // Bought and not opened, or opened when the box dialog went at exit: either way paid once.
  EXPECT_TRUE(store.value("CanClaimGoldBox", false) || !store.value("IsFirstOpenGoldBox", true)) << store.dump();
  EXPECT_EQ(game.Log().find("was bought and waits to be opened"), std::string::npos) << "no second purchase";
}

}  // namespace
