// The real game executable, headless, against the devserver on loopback.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "game/app/LaunchScreen.h"
#include "game/player/LocalStoreService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

constexpr const char* NewPlayer = "starting a new player";
constexpr const char* MainSceneReady = "[GameManager] main scene ready";

// A loopback port that takes connections and never answers: the sign-in waits.
class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::listen(socket_, 8) == 0 && ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentServer() {
    if (socket_ >= 0) {
      ::close(socket_);
    }
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int Port() const { return port_; }

 private:
  int socket_;
  int port_ = 0;
};

// Of the toast's panel (880 x 560 in the middle of the 1080 x 1920 screen), the share of sampled
// pixels that differ from the loading background at the top left.
double ChangedInToastPanel(const engine::PixelImage& shot) {
  const engine::Color background = shot.GetPixel(4, 4);
  int changed = 0;
  int sampled = 0;
  for (int y = 690; y < 1230; y += 6) {
    for (int x = 110; x < 970; x += 6) {
      changed += shot.GetPixel(x, y) == background ? 0 : 1;
      ++sampled;
    }
  }
  return static_cast<double>(changed) / sampled;
}

// The loading bar's fill, left of its middle, differs from the background.
bool LoadingBarShown(const engine::PixelImage& shot) { return shot.GetPixel(300, 1580) != shot.GetPixel(4, 4); }

// The HUD's bars along the top of the 1080 x 1920 screen: centre x of each, their row's centre
// and the frame's half height, in screen pixels.
constexpr int BarCentresX[] = {188, 540, 892};
constexpr int BarRowY = 80;
constexpr int BarHalfHeight = 42;
// The bottom menu's buttons: centre x of each and their row, in screen pixels.
constexpr int MenuCentresX[] = {240, 540, 840};
constexpr int MenuRowY = 1790;

// Of the pixels in the box, the share the test holds for.
template <class Test>
double ShareIn(const engine::PixelImage& shot, int left, int top, int width, int height, Test test) {
  int hits = 0;
  int sampled = 0;
  for (int y = top; y < top + height; y += 2) {
    for (int x = left; x < left + width; x += 2) {
      hits += test(shot.GetPixel(x, y)) ? 1 : 0;
      ++sampled;
    }
  }
  return static_cast<double>(hits) / sampled;
}

TEST(Tycoon, ANewPlayerSeesTheHudBarsOverTheMap) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string());
  ASSERT_NE(server.Port(), 0);
  const std::string shot = (folder / "hud.png").string();
  TycoonProcess game(folder.path(), server.Domain(), {"--seconds", "3", "--screenshot", shot});
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080) << game.Log();
  // Each frame's outline in its currency's colour: green cash, gold coins, red cola.
  const auto green = [](const engine::Color& c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
  const auto gold = [](const engine::Color& c) { return c.r > 0.7f && c.g > 0.5f && c.b < 0.3f; };
  const auto red = [](const engine::Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; };
  const int outlineTop = BarRowY - BarHalfHeight + 1;
  EXPECT_GT(ShareIn(image, BarCentresX[0] - 60, outlineTop, 120, 4, green), 0.5);
  EXPECT_GT(ShareIn(image, BarCentresX[1] - 60, outlineTop, 120, 4, gold), 0.5);
  EXPECT_GT(ShareIn(image, BarCentresX[2] - 60, outlineTop, 120, 4, red), 0.5);
  // The icons: a green banknote, a gold coin, and a cup with its red straw.
  const int iconLeft = -165 + 44 - 40;
  EXPECT_GT(ShareIn(image, BarCentresX[0] + iconLeft, BarRowY - 40, 80, 80, green), 0.2);
  EXPECT_GT(ShareIn(image, BarCentresX[1] + iconLeft, BarRowY - 40, 80, 80, gold), 0.3);
  EXPECT_GT(ShareIn(image, BarCentresX[2] + iconLeft, BarRowY - 40, 80, 80, red), 0.01);
  // Every bar writes its number in white.
  const auto white = [](const engine::Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
  for (const int x : BarCentresX) {
    EXPECT_GT(ShareIn(image, x - 70, BarRowY - 25, 200, 50, white), 0.02) << x;
  }
  // The bottom menu's three buttons are drawn, and grey: a new player has none unlocked yet.
  const auto lit = [](const engine::Color& c) { return c.r + c.g + c.b > 0.6f; };
  const auto tinted = [](const engine::Color& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.12f;
  };
  for (const int x : MenuCentresX) {
    EXPECT_GT(ShareIn(image, x - 70, MenuRowY - 70, 140, 140, lit), 0.3) << x;
    EXPECT_LT(ShareIn(image, x - 70, MenuRowY - 70, 140, 140, tinted), 0.02) << x;
  }
}

TEST(Tycoon, FirstStartSavesANewPlayerAndTheNextStartLoadsIt) {
  TempFolder folder;
  // The backend's debug switch on, so the game logs that its main scene is ready.
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  const std::vector<std::string> debugTools{"--set", "AllowDebugTools=true"};
  const auto save = folder / "data" / game::LocalStoreService::FileName;
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "3"});
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_NE(first.Log().find(NewPlayer), std::string::npos) << first.Log();
  }
  ASSERT_TRUE(std::filesystem::exists(save));
  const auto written = std::filesystem::last_write_time(save);

  // Stopped by a signal once it runs: the same clean stop saves again.
  TycoonProcess second(folder.path(), server.Domain(), debugTools, "second.log");
  ASSERT_TRUE(second.WaitForLog(MainSceneReady)) << second.Log();
  second.Signal(SIGTERM);
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(second.Log().find(NewPlayer), std::string::npos) << second.Log();
  EXPECT_GT(std::filesystem::last_write_time(save), written) << "the second run wrote its own save";
}

TEST(Tycoon, WithoutTheServerTheSignInErrorShows) {
  TempFolder folder;
  TycoonProcess game(folder.path(), "http://127.0.0.1:1", {"--seconds", "1"});
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(game.Log().find(game::LaunchScreen::ErrorMessage), std::string::npos) << game.Log();
}

TEST(Tycoon, WhileTheSignInWaitsTheLoadingScreenShowsItsBarAndNoToast) {
  TempFolder folder;
  SilentServer server;
  ASSERT_NE(server.Port(), 0);
  const std::string shot = (folder / "loading.png").string();
  TycoonProcess game(folder.path(), "http://127.0.0.1:" + std::to_string(server.Port()), {"--seconds", "1", "--screenshot", shot});
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080) << game.Log();
  EXPECT_TRUE(LoadingBarShown(image));
  EXPECT_LT(ChangedInToastPanel(image), 0.01);
  EXPECT_EQ(game.Log().find(game::LaunchScreen::ErrorMessage), std::string::npos) << game.Log();
}

TEST(Tycoon, WithTheBackendDownTheErrorToastShowsOverTheLoadingScreen) {
  TempFolder folder;
  const std::string shot = (folder / "error.png").string();
  TycoonProcess game(folder.path(), "http://127.0.0.1:1", {"--seconds", "1", "--screenshot", shot});
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage image = engine::PixelImage::Load(shot);
  ASSERT_EQ(image.width, 1080) << game.Log();
  EXPECT_TRUE(LoadingBarShown(image));
  EXPECT_GT(ChangedInToastPanel(image), 0.9);
}

TEST(Tycoon, MinimumVersionAboveTheAppStopsAtTheUpdatePrompt) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteGatedDevServerConfig(folder.path(), "99.0"));
  ASSERT_NE(server.Port(), 0);
  TycoonProcess game(folder.path(), server.Domain(), {"--seconds", "1"});
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(game.Log().find(game::LaunchScreen::UpdateMessage), std::string::npos) << game.Log();
  EXPECT_EQ(game.Log().find(game::LaunchScreen::ErrorMessage), std::string::npos);
}

TEST(Tycoon, HelpPrintsEveryFlagAndWrongArgumentsExitWithTheUsage) {
  const auto help = TycoonProcess::Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.err.empty()) << help.err;
  for (const char* flag : {"--headless", "--fast", "--frames N", "--seconds S", "--screenshot FILE", "--data-dir DIR",
                           "--assets-dir DIR", "--set Field=Value", "--log FILE", "--help"}) {
    EXPECT_NE(help.out.find(std::string("\n  ") + flag + " "), std::string::npos) << flag;
  }
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"start"}, {"--headless", "--frames"}, {"--frames", "many"}, {"--log"}, {"--set", "Speed"}}) {
    const auto run = TycoonProcess::Run(wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong.back();
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("usage: tycoon"), std::string::npos) << run.err;
  }
}

}  // namespace
