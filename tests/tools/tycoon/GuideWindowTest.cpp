// A new player follows the first guides in the real game's window, on a display (under xvfb-run,
// whose screen is smaller than the 1080 x 1920 reference, so the window opens scaled), with real
// X pointer events sent by xdotool only where the guide points; checked through the save the run
// wrote. Skipped without a display or without xdotool.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/ActionException.h"
#include "game/player/LocalStoreService.h"
#include "game/player/UserData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

class GuideWindowTest : public tests::WindowTest {
 protected:
  // A tap at a point of the reference screen given y up, as the game's own positions are.
  bool ClickAt(engine::Vector2 screen) const {
    return window_->Tap({screen.x, tests::GameWindow::ReferenceHeight - screen.y});
  }
  // Taps through the lines of a guide's dialogue: anywhere on the screen.
  void TapLines(const TycoonProcess& game, int guideId, int lines) const {
    for (int line = 1; line <= lines; ++line) {
      ASSERT_TRUE(game.WaitForLog("guide " + std::to_string(guideId) + " line " + std::to_string(line) + " waits for a tap"))
          << game.Log();
      ASSERT_TRUE(ClickAt({540, 1300}));
    }
  }
  // Taps where the guide's hand points, read from the guide's own word.
  void TapWhereTheHandPoints(const TycoonProcess& game, int guideId, const std::string& element) const {
    const std::string points = "guide " + std::to_string(guideId) + " points at ";
    ASSERT_TRUE(game.WaitForLog(points)) << game.Log();
    std::smatch tap;
    const std::string log = game.Log();
    ASSERT_TRUE(std::regex_search(log, tap, std::regex(points + R"(([^,]*), tap at \((-?\d+), (-?\d+)\))"))) << log;
    EXPECT_NE(tap[1].str().find(element), std::string::npos) << tap[1].str();
    ASSERT_TRUE(ClickAt({std::stof(tap[2].str()), std::stof(tap[3].str())}));
    ASSERT_TRUE(game.WaitForLog("[Guide] guide " + std::to_string(guideId) + " finished")) << game.Log();
  }

};

TEST_F(GuideWindowTest, ANewPlayerFollowsTheFirstGuidesByTappingWhereTheHandPoints) {
  TempFolder folder;
  // The backend's debug switch on, so the game logs what the guide shows.
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()));
  ASSERT_NE(server.Port(), 0);
  {
    TycoonProcess game(folder.path(), server.Domain(), {"--set", "AllowDebugTools=true"}, "game.log", TycoonProcess::Display::Window);
    ASSERT_TRUE(FindWindow(game.Pid())) << game.Log();
    // The first build: the welcome line, then the business's build button.
    TapLines(game, 101, 1);
    TapWhereTheHandPoints(game, 101, "BusinessItem_1");
    // The first cycle ends: the collection.
    TapLines(game, 102, 1);
    TapWhereTheHandPoints(game, 102, "BusinessItem_1");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
  }
  std::optional<std::string> saved;
  game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  game::LocalStoreService(folder / "data" / game::LocalStoreService::FileName)
      .Load([&saved](std::optional<game::ActionException>, std::optional<std::string> text) { saved = std::move(text); });
  ASSERT_TRUE(saved.has_value());
  game::UserData user;
  std::string error;
  ASSERT_TRUE(game::UserData::Schema().FromText(*saved, user, error)) << error;
  auto town = user.PermanentUserData();
  const auto finished = town->UiDisplayer()->GuideDisplayerData()->FinishedGuideIdList();
  EXPECT_EQ(std::vector<std::int32_t>(finished->begin(), finished->end()), (std::vector<std::int32_t>{101, 102}));
  bool built = false;
  for (const auto& business : *town->ActiveBusinessesData()) {
    built = built || (business->BusinessID() == 1 && business->IsBuilt());
  }
  EXPECT_TRUE(built) << "the first business stands";
}

}  // namespace
