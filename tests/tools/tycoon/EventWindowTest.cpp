// A player in a real window on a display (under xvfb-run for the tests), driven by real X pointer
// events from xdotool: into the running event's town from the map's event button, a few taps
// there, the leaderboard, and back to the main town; after the event's end the claim on the next
// start pays once. Checked through what the runs saved.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/tycoon/GameWindow.h"
#include "tests/tools/tycoon/SaveFile.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

// Reference-screen points (1080 x 1920, from the top left) of what the player taps.
constexpr tests::ScreenPoint EventButton{110, 880};
constexpr tests::ScreenPoint RewardsGo{740, 1560};
constexpr tests::ScreenPoint LeaderboardButton{1000, 360};
constexpr tests::ScreenPoint LeaderboardClose{1000, 100};
constexpr tests::ScreenPoint BackToMainConfirm{730, 1180};
constexpr tests::ScreenPoint MapMiddle{540, 1250};
constexpr tests::ScreenPoint ClaimButton{540, 1560};

class EventWindowTest : public tests::WindowTest {
 protected:
  // The save's JSON, read and written as the game does; the player is past the tutorial.
  nlohmann::ordered_json ReadSave() { return tests::SaveFile(folder / "data").Read().value_or(nlohmann::ordered_json()); }
  bool WriteSave(nlohmann::ordered_json save) {
    tests::SaveFile::SkipIntroductions(save);
    return tests::SaveFile(folder / "data").Write(save);
  }
  // The game in a window, its main scene up.
  void StartGame(const std::string& logName) {
    game = std::make_unique<TycoonProcess>(folder.path(), server->Domain(), std::vector<std::string>{"--set", "AllowDebugTools=true"},
                                           logName, TycoonProcess::Display::Window);
    ASSERT_TRUE(game->WaitForLog("[GameManager] main scene ready")) << game->Log();
    ASSERT_TRUE(FindWindow(game->Pid()));
  }
  // Clicks the point in the game's window until the log holds the line.
  bool ClickUntil(tests::ScreenPoint point, const std::string& line) {
    return window_->TapUntil(*game, point, line, 20, std::chrono::milliseconds(500));
  }

  TempFolder folder;
  std::unique_ptr<DevServerProcess> server;
  std::unique_ptr<TycoonProcess> game;
};

TEST_F(EventWindowTest, APlayerEntersTheEventTownLooksAtTheBoardGoesBackAndClaimsOnceAfterItsEnd) {
  server = std::make_unique<DevServerProcess>((folder / "devserver.sqlite").string(),
                                              tests::WriteDebugDevServerConfig(folder.path()), std::vector<std::string>{"--test-controls"});
  ASSERT_NE(server->Port(), 0);
  {
    // A first run makes the player; the save then says the event has been unlocked (season six).
    TycoonProcess first(folder.path(), server->Domain(), {"--seconds", "2"}, "first.log");
    ASSERT_EQ(first.Wait(), 0);
  }
  nlohmann::ordered_json save = ReadSave();
  ASSERT_TRUE(save.is_object());
  save["FeatureSwitcher"]["IsTimeLimitedEventUnlocked"] = true;
  ASSERT_TRUE(WriteSave(save));

  StartGame("game.log");
  ASSERT_TRUE(game->WaitForLog("[EventService] the time-limited event donut_1 is ongoing")) << game->Log();
  // The event button opens the rewards; go leads into the event town.
  ASSERT_TRUE(ClickUntil(EventButton, "[ActivityRewardDialog] variant 2")) << game->Log();
  ASSERT_TRUE(ClickUntil(RewardsGo, "[EventService] entered the event town of donut_1")) << game->Log();
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_TRUE(window_->Tap(MapMiddle));
  }

  // The leaderboard lists the player, whose first entry sent the score.
  ASSERT_TRUE(ClickUntil(LeaderboardButton, "[LeaderboardDialog] 1 rows shown")) << game->Log();
  ASSERT_TRUE(ClickUntil(LeaderboardClose, "[LeaderboardDialog] closed")) << game->Log();
  ASSERT_TRUE(ClickUntil(EventButton, "[BackToMainDialog]")) << game->Log();
  ASSERT_TRUE(window_->TapUntilLoggedAgain(*game, BackToMainConfirm, "[EventService] back in the main town", 20,
                                          std::chrono::milliseconds(500)))
      << game->Log();

  game->Signal(SIGTERM);
  ASSERT_EQ(game->Wait(), 0);
  save = ReadSave();
  const auto& event = save["LastTimeLimitedEventData"];
  EXPECT_EQ(event["EventInfo"].value("event_id", ""), "donut_1");
  EXPECT_TRUE(event.value("HasEngagedEvent", false));
  const int colaBefore = save["PermanentUserData"].value("Cola", 0);
  // The cola left in the event town, of which the claim pays a quarter.
  save["EventUserData"]["Cola"] = 400;
  ASSERT_TRUE(WriteSave(save));

  // A week on the devserver's clock the event has ended: the next start offers the claim, which
  // pays once once the cola conversion has played.
  const std::string body = "{\"advance_ms\": " + std::to_string(8LL * 24 * 3600 * 1000) + "}";
  ASSERT_NE(tests::CommandOutput("curl -s -X POST -d '" + body + "' " + server->Domain() + "/dev/events/clock").find("offset_ms"),
            std::string::npos);
  StartGame("claim.log");
  ASSERT_TRUE(game->WaitForLog("[EventService] the time-limited event donut_1 is finished")) << game->Log();
  ASSERT_TRUE(ClickUntil(EventButton, "[ActivityRewardDialog] variant 1")) << game->Log();
  ASSERT_TRUE(ClickUntil(ClaimButton, "[EventService] claimed the event donut_1")) << game->Log();
  game->Signal(SIGTERM);
  ASSERT_EQ(game->Wait(), 0);
  EXPECT_EQ(game->CountInLog("[EventService] claimed the event"), 1U) << "paid once";
  save = ReadSave();
  const auto& cleared = save["LastTimeLimitedEventData"]["EventInfo"]["event_id"];
  EXPECT_TRUE(cleared.is_null() || cleared == "") << "the event town was wiped with its record";
  EXPECT_EQ(save["PermanentUserData"].value("Cola", 0) - colaBefore, 100) << "a quarter of the event cola, once";
}

}  // namespace
