// The start of season 1 played in the game's window with real X pointer events (xdotool), under a
// virtual display; each step is read back from the save the game writes.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/SaveFile.h"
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
// The new-business dialog's OK button.
constexpr tests::ScreenPoint NewBusinessOk{540, 1260};
constexpr int ReferenceHeight = 1920;


// The middle of the lowest patch of the colour in the shot (the bottom site's button of it).
std::optional<tests::ScreenPoint> LowestPatch(const engine::PixelImage& shot, const engine::Color& color) {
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
  return tests::ScreenPoint{static_cast<float>(sumX / count), static_cast<float>(sumY / count)};
}

// The record of that business in the save, or none.
std::optional<nlohmann::ordered_json> FindBusiness(const nlohmann::ordered_json& node, int businessId) {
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

class TycoonMapWindow : public tests::WindowTest {
 protected:
  std::optional<nlohmann::ordered_json> SavedBusiness(int businessId) const {
    const auto save = tests::SaveFile(folder_ / "window" / "data").Read();
    return save ? FindBusiness(*save, businessId) : std::nullopt;
  }
  // Waits, while the game saves every few seconds, until its save shows the state.
  bool SaveShows(const std::function<bool(const nlohmann::ordered_json&)>& shows, std::chrono::seconds limit = 20s) const {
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

  bool Click(tests::ScreenPoint point) { return window_->Tap(point); }
  bool Drag(tests::ScreenPoint from, tests::ScreenPoint to) { return window_->Drag(from, to); }

  // Taps the coin over the roof once a cycle until the save counts that many collects in all.
  bool CollectUntil(int collects, tests::ScreenPoint collect) {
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
};

TEST_F(TycoonMapWindow, APlayerBuildsTheFirstBusinessCollectsBuysOneCustomerThenMaxAndScrollsTheMap) {
  DevServerProcess server((folder_ / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder_.path()));
  ASSERT_NE(server.Port(), 0);
  // A new player's save, past the tutorial, which is not what this plays.
  std::filesystem::create_directories(folder_ / "headless");
  {
    TycoonProcess first(folder_ / "headless", server.Domain(), {"--seconds", "1"}, "first.log");
    ASSERT_EQ(first.Wait(), 0) << first.Log();
  }
  auto save = tests::SaveFile(folder_ / "headless" / "data").Read();
  ASSERT_TRUE(save);
  tests::SaveFile::SkipIntroductions(*save);
  ASSERT_TRUE(tests::SaveFile(folder_ / "headless" / "data").Write(*save));
  // Where that player's bottom site has its build button, from the same start drawn headless.
  const std::string startShot = (folder_ / "headless" / "start.png").string();
  {
    TycoonProcess headless(folder_ / "headless", server.Domain(), {"--seconds", "4", "--screenshot", startShot, "--set", DebugTools});
    ASSERT_EQ(headless.Wait(), 0) << headless.Log();
  }
  const engine::PixelImage start = engine::PixelImage::Load(startShot);
  const std::optional<tests::ScreenPoint> build = LowestPatch(start, game::MapTemplateParts::BuildColor);
  ASSERT_TRUE(build) << "no build button in " << startShot;
  const tests::ScreenPoint buy{build->x + game::MapSiteTemplates::BuyFromBuild.x, build->y - game::MapSiteTemplates::BuyFromBuild.y};
  const tests::ScreenPoint collect{build->x + game::MapSiteTemplates::CollectFromBuild.x,
                      build->y - game::MapSiteTemplates::CollectFromBuild.y};
  const tests::ScreenPoint multiBuy{ReferenceWidth / 2.0f + game::MapTemplates::MultiButtonAt.x,
                       ReferenceHeight / 2.0f - game::MapTemplates::MultiButtonAt.y};

  // The window's player starts from the same save.
  std::filesystem::create_directories(folder_ / "window" / "data");
  ASSERT_TRUE(tests::SaveFile(folder_ / "window" / "data").Write(*save));
  const std::string endShot = (folder_ / "window" / "end.png").string();
  TycoonProcess game(folder_ / "window", server.Domain(), {"--screenshot", endShot, "--set", DebugTools}, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  ASSERT_TRUE(FindWindow(game.Pid())) << "the game's window";
  // A first click on the grass gives the window the focus (SDL drops that one).
  ASSERT_TRUE(Click({60, 1300}));
  std::this_thread::sleep_for(500ms);

  ASSERT_TRUE(Click(*build));
  ASSERT_TRUE(SaveShows([](const nlohmann::ordered_json& b) { return b.value("IsBuilt", false); }))
      << "build at " << build->x << ", " << build->y << "\n" << game.Log();
  // The new business's dialog comes first (its OK shows once the light has swept the picture);
  // the build effect waits for its close.
  ASSERT_TRUE(window_->TapUntil(game, NewBusinessOk, "[ScreenManager] dialog 20 closed", 10)) << game.Log();
  std::this_thread::sleep_for(4s);  // the build effect
  // Four cycles of 1.5 s pay for the second customer.
  ASSERT_TRUE(CollectUntil(4, collect)) << game.Log();
  ASSERT_TRUE(Click(buy));
  ASSERT_TRUE(SaveShows([](const nlohmann::ordered_json& b) { return b.value("CustomerCount", 0) == 2; })) << game.Log();
  // Five more cycles pay for two customers more; Max buys them both in one tap.
  ASSERT_TRUE(CollectUntil(9, collect)) << game.Log();
  ASSERT_TRUE(Click(multiBuy));
  ASSERT_TRUE(Click(buy));
  ASSERT_TRUE(SaveShows([](const nlohmann::ordered_json& b) { return b.value("CustomerCount", 0) >= 4; })) << game.Log();

  // Drag the road down: the sites above come into view and the bottom site's buttons leave.
  ASSERT_TRUE(Drag({540, 700}, {540, 1500}));
  std::this_thread::sleep_for(1s);
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  const engine::PixelImage end = engine::PixelImage::Load(endShot);
  ASSERT_EQ(end.width, ReferenceWidth);
  EXPECT_GT(Share(start, game::MapTemplateParts::StageColor), 0.02) << "the boss stage at the bottom";
  EXPECT_LT(Share(end, game::MapTemplateParts::StageColor), 0.005) << "scrolled out of sight";
  const std::optional<nlohmann::ordered_json> saved = SavedBusiness(1);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->value("IsBuilt", false));
  EXPECT_GE(saved->value("CustomerCount", 0), 4);
  EXPECT_GE(saved->value("NumOfCollect", 0), 9);
}

}  // namespace
