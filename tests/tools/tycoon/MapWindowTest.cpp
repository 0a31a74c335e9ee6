// The start of season 1 played in the game's window with real X pointer events (xdotool), under a
// virtual display; each step is read back from the save the game writes.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/render/PixelImage.h"
#include "engine/storage/Files.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/map/MapSiteTemplates.h"
#include "game/map/MapTemplates.h"
#include "game/map/MapTemplateParts.h"
#include "game/player/LocalStoreService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/MapShots.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using namespace std::chrono_literals;
using tests::DevServerProcess;
using tests::Near;
using tests::Share;
using tests::TycoonProcess;

constexpr const char* MainSceneReady = "[GameManager] main scene ready";
// Debug tools on log the start-up's info lines, among them the one above.
constexpr const char* DebugTools = "AllowDebugTools=true";
constexpr int ReferenceWidth = 1080;
constexpr int ReferenceHeight = 1920;

// A point of the reference screen, y from the top.
struct Point {
  float x = 0;
  float y = 0;
};

// The middle of the lowest patch of the colour in the shot (the bottom site's button of it).
std::optional<Point> LowestPatch(const engine::PixelImage& shot, const engine::Color& color) {
  int lowest = -1;
  for (int y = shot.height - 1; y >= 0 && lowest < 0; y -= 2) {
    for (int x = 0; x < shot.width; x += 2) {
      if (Near(shot.GetPixel(x, y), color)) {
        lowest = y;
        break;
      }
    }
  }
  if (lowest < 0) {
    return std::nullopt;
  }
  double sumX = 0;
  double sumY = 0;
  int count = 0;
  for (int y = std::max(0, lowest - 140); y <= lowest; y += 2) {
    for (int x = 0; x < shot.width; x += 2) {
      if (Near(shot.GetPixel(x, y), color)) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  }
  return Point{static_cast<float>(sumX / count), static_cast<float>(sumY / count)};
}

// The record of that business in the save, or none.
std::optional<nlohmann::json> FindBusiness(const nlohmann::json& node, int businessId) {
  if (node.is_object()) {
    if (const auto id = node.find("BusinessID"); id != node.end() && id->is_number() && *id == businessId) {
      return node;
    }
  }
  if (node.is_structured()) {
    for (const auto& child : node) {
      if (auto found = FindBusiness(child, businessId)) {
        return found;
      }
    }
  }
  return std::nullopt;
}

class TycoonMapWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no display or no xdotool";
    }
    // The game's own key, to read its save.
    game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  }

  std::optional<nlohmann::json> SavedBusiness(int businessId) const {
    const std::optional<std::string> content =
        engine::Files::ReadAll(folder_ / "window" / "data" / game::LocalStoreService::FileName);
    if (!content) {
      return std::nullopt;
    }
    const engine::CryptoResult plain = game::Extensions::DecryptWithAES(*content);
    if (!plain) {
      return std::nullopt;
    }
    const nlohmann::json save = nlohmann::json::parse(plain.value, nullptr, false);
    return save.is_discarded() ? std::nullopt : FindBusiness(save, businessId);
  }
  // Waits, while the game saves every few seconds, until its save shows the state.
  bool SaveShows(const std::function<bool(const nlohmann::json&)>& shows, std::chrono::seconds limit = 20s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      if (const auto business = SavedBusiness(1); business && shows(*business)) {
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      std::this_thread::sleep_for(100ms);
    }
  }

  bool Xdotool(const std::string& command) const {
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  bool FindWindow(pid_t pid) {
    if (FILE* search = ::popen(("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid)).c_str(), "r")) {
      char line[64] = {};
      if (std::fgets(line, sizeof line, search)) {
        window_ = std::to_string(std::strtoul(line, nullptr, 10));
      }
      ::pclose(search);
    }
    if (window_.empty() || window_ == "0") {
      return false;
    }
    if (FILE* geometry = ::popen(("xdotool getwindowgeometry --shell " + window_).c_str(), "r")) {
      char line[64] = {};
      while (std::fgets(line, sizeof line, geometry)) {
        std::sscanf(line, "WIDTH=%d", &width_);
        std::sscanf(line, "HEIGHT=%d", &height_);
      }
      ::pclose(geometry);
    }
    return width_ > 0 && height_ > 0;
  }
  // The reference point in the window, through its scaling to fit.
  std::string InWindow(Point point) const {
    const float scale = std::min(static_cast<float>(width_) / ReferenceWidth, static_cast<float>(height_) / ReferenceHeight);
    const float left = (static_cast<float>(width_) - ReferenceWidth * scale) / 2.0f;
    const float top = (static_cast<float>(height_) - ReferenceHeight * scale) / 2.0f;
    return std::to_string(static_cast<int>(left + point.x * scale)) + " " + std::to_string(static_cast<int>(top + point.y * scale));
  }
  // Moves the pointer there; a move to where it already is would wait for ever.
  bool MoveTo(Point point) {
    const std::string at = InWindow(point);
    if (at == pointer_) {
      return true;
    }
    pointer_ = at;
    return Xdotool("mousemove --sync --window " + window_ + " " + at);
  }
  bool Click(Point point) { return MoveTo(point) && Xdotool("click 1"); }
  bool Drag(Point from, Point to) {
    if (!MoveTo(from) || !Xdotool("mousedown 1")) {
      return false;
    }
    for (int step = 1; step <= 6; ++step) {
      const float t = static_cast<float>(step) / 6.0f;
      if (!MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t})) {
        return false;
      }
      std::this_thread::sleep_for(50ms);
    }
    return Xdotool("mouseup 1");
  }

  // Taps the coin over the roof once a cycle until the save counts that many collects in all.
  bool CollectUntil(int collects, Point collect) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto business = SavedBusiness(1);
      if (business && business->value("NumOfCollect", 0) >= collects) {
        return true;
      }
      std::this_thread::sleep_for(1700ms);
      if (!Click(collect)) {
        return false;
      }
    }
    return false;
  }

  TempFolder folder_;
  std::string window_;
  std::string pointer_;
  int width_ = 0;
  int height_ = 0;
};

TEST_F(TycoonMapWindow, APlayerBuildsTheFirstBusinessCollectsBuysOneCustomerThenMaxAndScrollsTheMap) {
  DevServerProcess server((folder_ / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder_.path()));
  ASSERT_NE(server.Port(), 0);
  // Where a new player's bottom site has its build button, from the same start drawn headless.
  std::filesystem::create_directories(folder_ / "headless");
  const std::string startShot = (folder_ / "headless" / "start.png").string();
  {
    TycoonProcess headless(folder_ / "headless", server.Domain(), {"--seconds", "4", "--screenshot", startShot, "--set", DebugTools});
    ASSERT_EQ(headless.Wait(), 0) << headless.Log();
  }
  const engine::PixelImage start = engine::PixelImage::Load(startShot);
  const std::optional<Point> build = LowestPatch(start, game::MapTemplateParts::BuildColor);
  ASSERT_TRUE(build) << "no build button in " << startShot;
  const Point buy{build->x + game::MapSiteTemplates::BuyFromBuild.x, build->y - game::MapSiteTemplates::BuyFromBuild.y};
  const Point collect{build->x + game::MapSiteTemplates::CollectFromBuild.x,
                      build->y - game::MapSiteTemplates::CollectFromBuild.y};
  const Point multiBuy{ReferenceWidth / 2.0f + game::MapTemplates::MultiButtonAt.x,
                       ReferenceHeight / 2.0f - game::MapTemplates::MultiButtonAt.y};

  std::filesystem::create_directories(folder_ / "window");
  const std::string endShot = (folder_ / "window" / "end.png").string();
  TycoonProcess game(folder_ / "window", server.Domain(), {"--screenshot", endShot, "--set", DebugTools}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  ASSERT_TRUE(FindWindow(game.Pid())) << "the game's window";
  // A first click on the grass gives the window the focus (SDL drops that one).
  ASSERT_TRUE(Click({60, 1300}));
  std::this_thread::sleep_for(500ms);

  ASSERT_TRUE(Click(*build));
  ASSERT_TRUE(SaveShows([](const nlohmann::json& b) { return b.value("IsBuilt", false); }))
      << "build at " << build->x << ", " << build->y << " of a window " << width_ << " x " << height_ << " (" << InWindow(*build) << ")";
  std::this_thread::sleep_for(4s);  // the build effect
  // Four cycles of 1.5 s pay for the second customer.
  ASSERT_TRUE(CollectUntil(4, collect)) << game.Log();
  ASSERT_TRUE(Click(buy));
  ASSERT_TRUE(SaveShows([](const nlohmann::json& b) { return b.value("CustomerCount", 0) == 2; })) << game.Log();
  // Five more cycles pay for two customers more; Max buys them both in one tap.
  ASSERT_TRUE(CollectUntil(9, collect)) << game.Log();
  ASSERT_TRUE(Click(multiBuy));
  ASSERT_TRUE(Click(buy));
  ASSERT_TRUE(SaveShows([](const nlohmann::json& b) { return b.value("CustomerCount", 0) >= 4; })) << game.Log();

  // Drag the road down: the sites above come into view and the bottom site's buttons leave.
  ASSERT_TRUE(Drag({540, 700}, {540, 1500}));
  std::this_thread::sleep_for(1s);
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage end = engine::PixelImage::Load(endShot);
  ASSERT_EQ(end.width, ReferenceWidth);
  EXPECT_GT(Share(start, game::MapTemplateParts::StageColor), 0.02) << "the boss stage at the bottom";
  EXPECT_LT(Share(end, game::MapTemplateParts::StageColor), 0.005) << "scrolled out of sight";
  const std::optional<nlohmann::json> saved = SavedBusiness(1);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->value("IsBuilt", false));
  EXPECT_GE(saved->value("CustomerCount", 0), 4);
  EXPECT_GE(saved->value("NumOfCollect", 0), 9);
}

}  // namespace
