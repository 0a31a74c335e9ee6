// A player in a real window on a display (under xvfb-run for the tests), driven by real X pointer
// events from xdotool: into the running event's town from the map's event button, a few taps
// there, the leaderboard, and back to the main town; after the event's end the claim on the next
// start pays once. Checked through what the runs saved.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/StringFormat.h"
#include "engine/json/JsonRecord.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

// Reference-screen points (1080 x 1920, from the top left) of what the player taps.
struct Point {
  int x, y;
};
constexpr Point EventButton{140, 300};
constexpr Point RewardsGo{740, 1560};
constexpr Point LeaderboardButton{1000, 360};
constexpr Point LeaderboardClose{1000, 100};
constexpr Point BackToMainConfirm{730, 1180};
constexpr Point MapMiddle{540, 1250};
constexpr Point ClaimButton{540, 1560};

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      out += buffer;
    }
    ::pclose(pipe);
  }
  return out;
}

// The save's JSON text, read and written as the game does.
std::string LoadSave(const std::filesystem::path& file) {
  game::Extensions::SetSaveKey(game::AppConfig::Model().SaveKey);
  std::string text;
  game::LocalStoreService(file).Load([&](auto, std::optional<std::string> loaded) { text = loaded.value_or(""); });
  return text;
}

class EventWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no display or no xdotool";
    }
  }
  // Clicks the point in the game's window until the log gains the line after `from`.
  bool ClickUntil(Point point, const std::string& line, std::size_t from = 0) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int x = point.x * width / 1080;
      const int y = point.y * height / 1920;
      Shell(engine::Format("xdotool mousemove --window {0} {1} {2} click 1", window, x, y));
      if (game->WaitForLog(line, std::chrono::milliseconds(500)) && game->Log().find(line, from) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  TempFolder folder;
  std::unique_ptr<TycoonProcess> game;
  std::string window;
  int width = 0;
  int height = 0;
};

TEST_F(EventWindowTest, APlayerEntersTheEventTownLooksAtTheBoardGoesBackAndClaimsOnceAfterItsEnd) {
  DevServerProcess server((folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path()),
                          {"--test-controls"});
  ASSERT_NE(server.Port(), 0);
  const std::vector<std::string> debugTools{"--set", "AllowDebugTools=true"};
  const auto saveFile = folder / "data" / game::LocalStoreService::FileName;
  {
    // A first run makes the player; the save then says the event has been unlocked (season six).
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "2"}, "first.log");
    ASSERT_EQ(first.Wait(), 0);
  }
  engine::json::Json save;
  ASSERT_TRUE(engine::json::Parse(LoadSave(saveFile), save));
  save["FeatureSwitcher"]["IsTimeLimitedEventUnlocked"] = true;
  bool saved = false;
  game::LocalStoreService(saveFile).Save(engine::json::Dump(save), [&](auto error) { saved = !error; });
  ASSERT_TRUE(saved);

  game = std::make_unique<TycoonProcess>(folder.path(), server.Domain(), debugTools, "game.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game->WaitForLog("[GameManager] main scene ready")) << game->Log();
  ASSERT_TRUE(game->WaitForLog("[EventService] the time-limited event donut_1 is ongoing")) << game->Log();
  window = Shell("timeout 10 xdotool search --sync --onlyvisible --name Tycoon | head -1");
  while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) {
    window.pop_back();
  }
  ASSERT_FALSE(window.empty());
  const std::string geometry = Shell("xdotool getwindowgeometry --shell " + window);
  ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d", &width), 1);
  ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("HEIGHT="), "HEIGHT=%d", &height), 1);

  // The event button opens the rewards; go leads into the event town.
  ASSERT_TRUE(ClickUntil(EventButton, "[ActivityRewardDialog] variant 2")) << game->Log();
  ASSERT_TRUE(ClickUntil(RewardsGo, "[EventService] entered the event town of donut_1")) << game->Log();
  const std::size_t entered = game->Log().find("[EventService] entered the event town");
  for (int tap = 0; tap < 5; ++tap) {
    Shell(engine::Format("xdotool mousemove --window {0} {1} {2} click 1", window, MapMiddle.x * width / 1080,
                       MapMiddle.y * height / 1920));
  }

  // The leaderboard lists the player, whose first entry sent the score.
  ASSERT_TRUE(ClickUntil(LeaderboardButton, "[LeaderboardDialog] 1 rows shown")) << game->Log();
  ASSERT_TRUE(ClickUntil(LeaderboardClose, "[LeaderboardDialog] closed")) << game->Log();
  ASSERT_TRUE(ClickUntil(EventButton, "[BackToMainDialog]")) << game->Log();
  ASSERT_TRUE(ClickUntil(BackToMainConfirm, "[EventService] back in the main town", entered)) << game->Log();

  game->Signal(SIGTERM);
  ASSERT_EQ(game->Wait(), 0);
  ASSERT_TRUE(engine::json::Parse(LoadSave(saveFile), save));
  const auto& event = save["LastTimeLimitedEventData"];
  EXPECT_EQ(event["EventInfo"].value("event_id", ""), "donut_1");
  EXPECT_TRUE(event.value("HasEngagedEvent", false));
  const int colaBefore = save["PermanentUserData"].value("Cola", 0);
  // The cola left in the event town, of which the claim pays a quarter.
  save["EventUserData"]["Cola"] = 400;
  game::LocalStoreService(saveFile).Save(engine::json::Dump(save), [&](auto error) { saved = !error; });
  ASSERT_TRUE(saved);

  // A week on the devserver's clock the event has ended: the next start offers the claim, which
  // pays once once the cola conversion has played.
  const std::string body = "{\"advance_ms\": " + std::to_string(8LL * 24 * 3600 * 1000) + "}";
  ASSERT_NE(Shell("curl -s -X POST -d '" + body + "' " + server.Domain() + "/dev/events/clock").find("offset_ms"),
            std::string::npos);
  game = std::make_unique<TycoonProcess>(folder.path(), server.Domain(), debugTools, "claim.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game->WaitForLog("[EventService] the time-limited event donut_1 is finished")) << game->Log();
  ASSERT_TRUE(game->WaitForLog("[GameManager] main scene ready")) << game->Log();
  ASSERT_TRUE(ClickUntil(EventButton, "[ActivityRewardDialog] variant 1")) << game->Log();
  ASSERT_TRUE(ClickUntil(ClaimButton, "[EventService] claimed the event donut_1")) << game->Log();
  game->Signal(SIGTERM);
  ASSERT_EQ(game->Wait(), 0);
  const std::string log = game->Log();
  const std::string claimed = "[EventService] claimed the event";
  EXPECT_EQ(log.find(claimed, log.find(claimed) + 1), std::string::npos) << "paid once";
  ASSERT_TRUE(engine::json::Parse(LoadSave(saveFile), save));
  const auto& cleared = save["LastTimeLimitedEventData"]["EventInfo"]["event_id"];
  EXPECT_TRUE(cleared.is_null() || cleared == "") << "the event town was wiped with its record";
  EXPECT_EQ(save["PermanentUserData"].value("Cola", 0) - colaBefore, 100) << "a quarter of the event cola, once";
}

}  // namespace
