// The real game in a window on a display (under xvfb-run, for instance), played with real X pointer
// events sent by xdotool, against the devserver on loopback; skipped without a display or xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
constexpr int LootBurstX = 350, LootBurstY = 886;
// Left of the video button's icon, where only its glow reaches.
constexpr int VideoGlowX = 25, VideoGlowY = 480;

class TycoonWindow : public tests::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) {
      return;
    }
    server = std::make_unique<DevServerProcess>((folder / "devserver.sqlite").string(),
                                                tests::WriteDebugDevServerConfig(folder.path()));
    ASSERT_NE(server->Port(), 0);
  }
  // A first short run leaves the save of a new player, to be edited before the game starts again;
  // written back as one past the tutorial.
  nlohmann::ordered_json FirstRunSave() {
    {
      TycoonProcess first(folder.path(), server->Domain(), {"--seconds", "2"}, "first.log");
      EXPECT_EQ(first.Wait(), 0);
    }
    nlohmann::ordered_json save = tests::SaveFile(folder / "data").Read().value_or(nlohmann::ordered_json::object());
    tests::SaveFile::SkipIntroductions(save);
    return save;
  }
  void StartPastTheIntroductions() {
    ASSERT_TRUE(tests::SaveFile(folder / "data").Write(FirstRunSave()));
    StartGame();
  }
  // The stand-in ad networks' script in the game's data folder.
  void ScriptAds(const std::string& json) const {
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "ads_standin.json") << json;
  }
  // The game in a window, its main scene up, with its last frame's picture kept at the stop.
  void StartGame() {
    game = std::make_unique<TycoonProcess>(folder.path(), server->Domain(),
                                           std::vector<std::string>{"--set", "AllowDebugTools=true", "--screenshot", Shot()},
                                           "game.log", TycoonProcess::Display::Window);
    ASSERT_TRUE(game->WaitForLog(MainSceneReady, 30s)) << game->Log();
    ASSERT_TRUE(FindWindow(game->Pid()));
  }
  // The video button's offer opened and its video asked for.
  void AskForTheDoubleCashVideo() const {
    ASSERT_TRUE(window_->TapUntil(*game, VideoButton, "[VideoButton] the double-cash offer opens")) << game->Log();
    ASSERT_TRUE(window_->TapUntil(*game, WatchAdsButton, "[Ads] a DoubleCash video is asked for")) << game->Log();
  }
  // The test ad closed by the player once its close button shows.
  void CloseTheAd() const {
    ASSERT_TRUE(game->WaitForLog("[Ads] the DoubleCash video plays", 15s)) << game->Log();
    ASSERT_TRUE(window_->TapUntil(*game, TestAdCloseButton, "[Ads] the DoubleCash video is closed", 20, 500ms)) << game->Log();
  }
  // The clean stop, and the save it wrote.
  nlohmann::ordered_json StopAndReadSave() {
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0);
    const auto save = tests::SaveFile(folder / "data").Read();
    EXPECT_TRUE(save);
    return save.value_or(nlohmann::ordered_json::object());
  }
  std::string Shot() const { return (folder / "window.png").string(); }

  TempFolder folder;
  std::unique_ptr<DevServerProcess> server;
  std::unique_ptr<TycoonProcess> game;
};

// Networks that have nothing to show, ahead of the one the case lets fill.
constexpr const char* NoFills = R"("admob": {"fills": false}, "unity": {"fills": false}, "vungle": {"fills": false},
                                   "fb_an": {"fills": false})";
// An ad of 30 s that may be closed after 1 s.
constexpr const char* LongSkippableAd = R"("fills": true, "latency": 0.2, "video_seconds": 30, "skippable_after": 1)";

TEST_F(TycoonWindow, TheVideoButtonsAdClosedEarlyByThePlayerStartsFourHoursOfDoubleCash) {
  // The first network in the configuration and all but one after it have nothing to show; the one
  // that fills (loading its dashboard's placement by itself) counts a video closed early as watched.
  ScriptAds(std::string("{") + NoFills + R"(, "applovin": {"fills": false}, "ironsource": {)" + LongSkippableAd +
            R"(, "placements": ["ironsource-rv-1"]}})");
  StartPastTheIntroductions();
  AskForTheDoubleCashVideo();
  CloseTheAd();
  const game::DateTime closedAt = game::DateTime::FromTimePoint(std::chrono::system_clock::now());
  EXPECT_NE(game->Log().find("[Ads] the DoubleCash video is closed with its reward"), std::string::npos) << game->Log();
  ASSERT_TRUE(game->WaitForLog("[VideoButton] double cash extended by 4 hours", 10s)) << game->Log();

  const nlohmann::ordered_json save = StopAndReadSave();
  game::DateTime end;
  ASSERT_TRUE(game::SaveJsonReader::ParseDateTime(save["PermanentUserData"]["DoubleCashEndTime"].get<std::string>(), end));
  EXPECT_NEAR((end - closedAt).TotalMinutes(), 240, 2) << "4 hours of double cash from the close";
  // The HUD's video button counts the time down instead of glowing its offer.
  const engine::PixelImage image = engine::PixelImage::Load(Shot());
  ASSERT_EQ(image.width, 1080);
  const engine::Color glow = image.GetPixel(VideoGlowX, VideoGlowY);
  EXPECT_FALSE(glow.r > 0.4f && glow.g > 0.35f && glow.b < glow.r * 0.7f) << "no glow while double cash runs";
}

TEST_F(TycoonWindow, AnAdClosedEarlyOnANetworkThatSaysSoPaysNothing) {
  ScriptAds(std::string("{") + NoFills + R"(, "ironsource": {"fills": false}, "applovin": {)" + LongSkippableAd + "}}");
  StartPastTheIntroductions();
  AskForTheDoubleCashVideo();
  CloseTheAd();
  EXPECT_NE(game->Log().find("[Ads] the DoubleCash video is closed without its reward"), std::string::npos) << game->Log();
  const nlohmann::ordered_json save = StopAndReadSave();
  EXPECT_EQ(game->Log().find("[VideoButton] double cash extended"), std::string::npos);
  EXPECT_EQ(save["PermanentUserData"]["DoubleCashEndTime"], "01/01/0001 00:00:00") << "no double cash";
}

TEST_F(TycoonWindow, WithNoNetworkFillingTheLoadingDialogGivesUpAndNoDoubleCashIsPaid) {
  ScriptAds(std::string("{") + NoFills + R"(, "applovin": {"fills": false}, "ironsource": {"fills": false}})");
  StartPastTheIntroductions();
  const auto asked = std::chrono::steady_clock::now();
  AskForTheDoubleCashVideo();
  ASSERT_TRUE(game->WaitForLog("[Ads] no video became ready for DoubleCash: the loading dialog gives up", 15s)) << game->Log();
  EXPECT_GE(std::chrono::steady_clock::now() - asked, 5s) << "after counting 5 down to 0";
  const nlohmann::ordered_json save = StopAndReadSave();
  EXPECT_EQ(game->Log().find("[Ads] the DoubleCash video"), std::string::npos) << "no video played or closed";
  EXPECT_EQ(save["PermanentUserData"]["DoubleCashEndTime"], "01/01/0001 00:00:00") << "no double cash";
}

TEST_F(TycoonWindow, ATappedCollectBurstsIntoIconsThatFlyToTheCashBar) {
  // The lemonade stand built, with its customers, and its cash waiting.
  nlohmann::ordered_json json = FirstRunSave();
  auto& stand = json["PermanentUserData"]["ActiveBusinessesData"][0];
  stand["IsBuilt"] = true;
  stand["IsCashWaiting"] = true;
  stand["CustomerCount"] = 40;
  ASSERT_TRUE(tests::SaveFile(folder / "data").Write(json));

  StartGame();
  ASSERT_TRUE(window_->TapUntil(*game, CollectButton, "[LootExplosion]")) << game->Log();
  ASSERT_TRUE(game->WaitForLog("icons fly to their target", 5s)) << game->Log();
  const nlohmann::ordered_json saved = StopAndReadSave();
  std::error_code ignored;
  std::filesystem::copy_file(Shot(), std::filesystem::temp_directory_path() / "tycoon_loot_in_flight.png",
                             std::filesystem::copy_options::overwrite_existing, ignored);

  // The banknotes over the stand, where its beige front and red roof show otherwise.
  const engine::PixelImage image = engine::PixelImage::Load(Shot());
  ASSERT_EQ(image.width, 1080);
  int notes = 0;
  int sampled = 0;
  for (int y = LootBurstY - 85; y < LootBurstY + 85; y += 2) {
    for (int x = LootBurstX - 90; x < LootBurstX + 90; x += 2) {
      const engine::Color c = image.GetPixel(x, y);
      notes += c.g > c.r + 0.15f && c.g > c.b + 0.15f ? 1 : 0;
      ++sampled;
    }
  }
  EXPECT_GT(static_cast<double>(notes) / sampled, 0.2) << "the burst's icons";
  // The collected cash is the player's at once; only its showing waits for the icons.
  EXPECT_GT(saved["PermanentUserData"]["Cash"].get<double>(), json["PermanentUserData"]["Cash"].get<double>());
}

}  // namespace
