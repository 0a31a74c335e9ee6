// The real game in a window on a display (under xvfb-run, for instance), played with real X pointer
// events sent by xdotool, against the devserver on loopback; skipped without a display or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/PixelImage.h"
#include "game/core/DateTime.h"
#include "game/player/SaveJsonReader.h"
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

// Places on the 1080 x 1920 screen (pixels, y down) where the game draws them.
constexpr tests::ScreenPoint VideoButton{110, 480};
constexpr tests::ScreenPoint WatchAdsButton{540, 1150};
constexpr tests::ScreenPoint TestAdCloseButton{960, 140};
// The first site's collect button, over the lemonade stand.
constexpr tests::ScreenPoint CollectButton{369, 960};
// Where the collected cash bursts out, just above it.
constexpr tests::ScreenPoint LootBurst{350, 886};
// Left of the video button's icon, where only its glow reaches.
constexpr tests::ScreenPoint VideoGlow{25, 480};

class TycoonWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!tests::CanDriveWindows()) {
      GTEST_SKIP() << "no display or no xdotool";
    }
  }
  // A first short run leaves the save of a new player, written back as one past the tutorial.
  void StartPastTheIntroductions(const DevServerProcess& server) {
    {
      TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "2"}, "first.log");
      ASSERT_EQ(first.Wait(), 0);
    }
    tests::SaveFile save(folder / "data");
    auto json = save.Read();
    ASSERT_TRUE(json);
    tests::SaveFile::SkipIntroductions(*json);
    ASSERT_TRUE(save.Write(*json));
  }
  // The stand-in ad networks' script in the game's data folder.
  void ScriptAds(const std::string& json) const {
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "ads_standin.json") << json;
  }

  TempFolder folder;
};

TEST_F(TycoonWindow, TheVideoButtonsAdClosedEarlyByThePlayerStartsFourHoursOfDoubleCash) {
  // The first network in the configuration and all but one after it have nothing to show; the one
  // that fills (loading its dashboard's placement by itself) counts a video closed early as watched.
  ScriptAds(R"({"admob": {"fills": false}, "applovin": {"fills": false}, "unity": {"fills": false},
                "vungle": {"fills": false}, "fb_an": {"fills": false},
                "ironsource": {"fills": true, "latency": 0.2, "video_seconds": 30, "skippable_after": 1,
                               "placements": ["ironsource-rv-1"]}})");
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  StartPastTheIntroductions(server);
  const std::string shot = (folder / "window.png").string();
  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true", "--screenshot", shot}, "game.log",
                     TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());

  ASSERT_TRUE(window.TapUntil(game, VideoButton, "[VideoButton] the double-cash offer opens")) << game.Log();
  ASSERT_TRUE(window.TapUntil(game, WatchAdsButton, "[Ads] a DoubleCash video is asked for")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[Ads] the DoubleCash video plays", 15s)) << game.Log();
  // The close button shows once the ad may be skipped.
  ASSERT_TRUE(window.TapUntil(game, TestAdCloseButton, "[Ads] the DoubleCash video is closed", 20, 500ms)) << game.Log();
  const game::DateTime closedAt = game::DateTime::FromTimePoint(std::chrono::system_clock::now());
  EXPECT_NE(game.Log().find("[Ads] the DoubleCash video is closed with its reward"), std::string::npos) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[VideoButton] double cash extended by 4 hours", 10s)) << game.Log();

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  const auto save = tests::SaveFile(folder / "data").Read();
  ASSERT_TRUE(save);
  game::DateTime end;
  ASSERT_TRUE(game::SaveJsonReader::ParseDateTime((*save)["PermanentUserData"]["DoubleCashEndTime"].get<std::string>(), end));
  EXPECT_NEAR((end - closedAt).TotalMinutes(), 240, 2) << "4 hours of double cash from the close";

  // The HUD's video button counts the time down instead of glowing its offer.
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080);
  const engine::Color glow = image.GetPixel(static_cast<int>(VideoGlow.x), static_cast<int>(VideoGlow.y));
  EXPECT_FALSE(glow.r > 0.4f && glow.g > 0.35f && glow.b < glow.r * 0.7f) << "no glow while double cash runs";
}

TEST_F(TycoonWindow, WithNoNetworkFillingTheLoadingDialogGivesUpAndNoDoubleCashIsPaid) {
  ScriptAds(R"({"admob": {"fills": false}, "applovin": {"fills": false}, "unity": {"fills": false},
                "vungle": {"fills": false}, "fb_an": {"fills": false}, "ironsource": {"fills": false}})");
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  StartPastTheIntroductions(server);
  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log",
                     TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  ASSERT_TRUE(window.TapUntil(game, VideoButton, "[VideoButton] the double-cash offer opens")) << game.Log();
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(window.TapUntil(game, WatchAdsButton, "[Ads] a DoubleCash video is asked for")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("[Ads] no video became ready for DoubleCash: the loading dialog gives up", 15s)) << game.Log();
  EXPECT_GE(std::chrono::steady_clock::now() - asked, 5s) << "after counting 5 down to 0";
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(game.Log().find("[Ads] the DoubleCash video"), std::string::npos) << "no video played or closed";
  const auto save = tests::SaveFile(folder / "data").Read();
  ASSERT_TRUE(save);
  EXPECT_EQ((*save)["PermanentUserData"]["DoubleCashEndTime"], "01/01/0001 00:00:00") << "no double cash";
}

TEST_F(TycoonWindow, ATappedCollectBurstsIntoIconsThatFlyToTheCashBar) {
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "2"}, "first.log");
    ASSERT_EQ(first.Wait(), 0);
  }
  // The lemonade stand built, with its customers, and its cash waiting.
  tests::SaveFile save(folder / "data");
  auto json = save.Read();
  ASSERT_TRUE(json);
  tests::SaveFile::SkipIntroductions(*json);
  auto& stand = (*json)["PermanentUserData"]["ActiveBusinessesData"][0];
  stand["IsBuilt"] = true;
  stand["IsCashWaiting"] = true;
  stand["CustomerCount"] = 40;
  ASSERT_TRUE(save.Write(*json));

  const std::string shot = (folder / "loot.png").string();
  TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true", "--screenshot", shot}, "game.log",
                     TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  ASSERT_TRUE(window.TapUntil(game, CollectButton, "[LootExplosion]")) << game.Log();
  ASSERT_TRUE(game.WaitForLog("icons fly to their target", 5s)) << game.Log();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  std::error_code ignored;
  std::filesystem::copy_file(shot, std::filesystem::temp_directory_path() / "tycoon_loot_in_flight.png",
                             std::filesystem::copy_options::overwrite_existing, ignored);

  // The banknotes over the stand, where its beige front and red roof show otherwise.
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080);
  int notes = 0;
  int sampled = 0;
  for (int y = static_cast<int>(LootBurst.y) - 85; y < static_cast<int>(LootBurst.y) + 85; y += 2) {
    for (int x = static_cast<int>(LootBurst.x) - 90; x < static_cast<int>(LootBurst.x) + 90; x += 2) {
      const engine::Color c = image.GetPixel(x, y);
      notes += c.g > c.r + 0.15f && c.g > c.b + 0.15f ? 1 : 0;
      ++sampled;
    }
  }
  EXPECT_GT(static_cast<double>(notes) / sampled, 0.2) << "the burst's icons";
  // The collected cash is the player's at once; only its showing waits for the icons.
  const auto saved = save.Read();
  ASSERT_TRUE(saved);
  EXPECT_GT((*saved)["PermanentUserData"]["Cash"].get<double>(), (*json)["PermanentUserData"]["Cash"].get<double>());
}

}  // namespace
