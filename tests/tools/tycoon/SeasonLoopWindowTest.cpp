// The game in a window on a display (under xvfb-run, for instance), played with real X pointer
// events sent by xdotool: a goal that is done is claimed from the goal HUD and its box opened
// card by card; what the run saved shows the claim. Skipped without a display or xdotool.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/AssetPaths.h"
#include "engine/storage/Files.h"
#include "game/core/AppConfig.h"
#include "game/core/Extensions.h"
#include "game/player/LocalStoreService.h"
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
constexpr const char* Opened = "[ScreenManager] dialog {} opened";
constexpr const char* Closed = "[ScreenManager] dialog {} closed";
constexpr int NewGoalDialog = 22;
constexpr int GoalCompleteDialog = 23;
constexpr int BoxDialog = 13;
constexpr int WelcomeBackDialog = 7;
constexpr int EndSeasonDialog = 25;
constexpr int BossFightDialog = 12;
constexpr int NextSeasonDialog = 18;

// Places on the reference screen (1080 x 1920, y down) of what the player taps.
constexpr tests::ScreenPoint DialogButton{540, 1230};  // "Go!" and "Yup!" at the bottom of their panels
constexpr tests::ScreenPoint EasyGoalSlot{170, 360};
constexpr tests::ScreenPoint BoxTap{540, 960};
constexpr tests::ScreenPoint DecentButton{540, 1180};
constexpr tests::ScreenPoint BossFightButton{630, 190};
constexpr tests::ScreenPoint EndChapterConfirm{340, 1140};
constexpr tests::ScreenPoint NextSeasonButton{540, 1120};

std::string Line(const char* format, int dialog) {
  std::string text = format;
  return text.replace(text.find("{}"), 2, std::to_string(dialog));
}

std::optional<nlohmann::ordered_json> ReadSave(const std::filesystem::path& file) {
  return tests::SaveFile(file.parent_path()).Read();
}

// Written back as a player who has been through the tutorial, so no guide holds the taps.
bool WriteSave(const std::filesystem::path& file, nlohmann::ordered_json save) {
  tests::SaveFile::FinishGuides(save);
  return tests::SaveFile(file.parent_path()).Write(save);
}

// A time of the save ("MM/dd/yyyy HH:mm:ss", UTC) that far back from now.
std::string SavedTimeAgo(std::chrono::seconds ago) {
  const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - ago);
  std::tm utc{};
  ::gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
  return text;
}

class SeasonLoopWindowTest : public tests::WindowTest {
 protected:
  // A first start that saves a new player, whose save the test then changes.
  void SaveANewPlayer() {
    TycoonProcess first(folder.path(), server.Domain(), debugTools, "first.log");
    ASSERT_TRUE(first.WaitForLog(MainSceneReady)) << first.Log();
    first.Signal(SIGTERM);
    ASSERT_EQ(first.Wait(), 0);
  }

  TempFolder folder;
  DevServerProcess server{(folder / "devserver.sqlite").string(), tests::WriteDebugDevServerConfig(folder.path())};
  const std::vector<std::string> debugTools{"--set", "AllowDebugTools=true"};
  const std::filesystem::path saveFile = folder / "data" / game::LocalStoreService::FileName;
};

TEST_F(SeasonLoopWindowTest, ADoneGoalIsClaimedFromTheGoalHudAndItsBoxOpenedCardByCard) {
  ASSERT_NE(server.Port(), 0);
  ASSERT_NO_FATAL_FAILURE(SaveANewPlayer());
  // The second business of the map built, which the first easy goal asks for; no new-goal
  // dialog shown yet.
  std::optional<nlohmann::ordered_json> save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  nlohmann::ordered_json& town = (*save)["PermanentUserData"];
  const int easyGoal = town["EasyGoalData"]["GoalID"];
  for (nlohmann::ordered_json& business : town["ActiveBusinessesData"]) {
    if (business["BusinessID"] == 1 || business["BusinessID"] == 2) {
      business["IsBuilt"] = true;
    }
  }
  town["UiDisplayer"]["NewGoalDisplayerData"]["NewGoalDialogShowedDatas"] = nlohmann::ordered_json::array();
  const int coins = (*save)["Coins"];
  const int cola = town["Cola"];
  ASSERT_TRUE(WriteSave(saveFile, *save));

  TycoonProcess game(folder.path(), server.Domain(), debugTools, "window.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());

  // The new goal is introduced; "Go!" closes it.
  ASSERT_TRUE(game.WaitForLog(Line(Opened, NewGoalDialog), 10s)) << game.Log();
  ASSERT_TRUE(window.TapUntil(game, DialogButton, Line(Closed, NewGoalDialog), 5)) << game.Log();
  // The done goal's slot is its collect button; "Yup!" claims, and the box opens.
  ASSERT_TRUE(window.TapUntil(game, EasyGoalSlot, Line(Opened, GoalCompleteDialog), 5)) << game.Log();
  ASSERT_TRUE(window.TapUntil(game, DialogButton, Line(Opened, BoxDialog), 5)) << game.Log();
  // A tap opens the box and each further tap the next card; it closes after the last.
  ASSERT_TRUE(window.TapUntil(game, BoxTap, Line(Closed, BoxDialog), 30)) << game.Log();

  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0);
  save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  const nlohmann::ordered_json& after = (*save)["PermanentUserData"];
  EXPECT_NE(after["EasyGoalData"]["GoalID"], easyGoal);
  EXPECT_EQ(after["ReachedGoalCount"], 1);
  // The box paid something: coins, cola or cards.
  int cards = 0;
  for (const nlohmann::ordered_json& business : after["GalleryBusinessesData"]) {
    cards += business["NumOfBusinessCard"].get<int>();
  }
  for (const nlohmann::ordered_json& character : after["CharactersData"]) {
    cards += character["NumOfCharacterCard"].get<int>();
  }
  EXPECT_TRUE((*save)["Coins"].get<int>() > coins || after["Cola"].get<int>() > cola || cards > 0) << save->dump();
}

TEST_F(SeasonLoopWindowTest, TheBossIsFoughtWithTapsAndTheChapterClosesIntoSeasonTwo) {
  ASSERT_NE(server.Port(), 0);
  ASSERT_NO_FATAL_FAILURE(SaveANewPlayer());
  // Every goal the boss asks for claimed, the goals on show already introduced.
  std::optional<nlohmann::ordered_json> save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  nlohmann::ordered_json& town = (*save)["PermanentUserData"];
  ASSERT_EQ(town["ActiveSeasonIndex"], 1);
  town["ReachedGoalCount"] = 1000;
  nlohmann::ordered_json shown = nlohmann::ordered_json::array();
  for (const char* lib : {"EasyGoalData", "MediumGoalData", "HardGoalData"}) {
    shown.push_back(town[lib]["GoalID"]);
  }
  town["UiDisplayer"]["NewGoalDisplayerData"]["NewGoalDialogShowedDatas"] =
      nlohmann::ordered_json::array({{{"SeasonIndex", 1}, {"ShowedGoalIdList", shown}}});
  ASSERT_TRUE(WriteSave(saveFile, *save));

  TycoonProcess game(folder.path(), server.Domain(), debugTools, "window.log", TycoonProcess::Display::Window);
  ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
  tests::GameWindow window(game.Pid());
  ASSERT_TRUE(window.Found());
  ASSERT_TRUE(window.TapUntil(game, BossFightButton, Line(Opened, EndSeasonDialog), 5)) << game.Log();
  ASSERT_TRUE(window.TapUntil(game, EndChapterConfirm, Line(Opened, BossFightDialog), 5)) << game.Log();
  // Taps through the countdown and the fight, until the boss box opens; then through the box.
  ASSERT_TRUE(window.TapUntil(game, BoxTap, Line(Opened, BoxDialog), 60, 500ms)) << game.Log();
  ASSERT_TRUE(window.TapUntil(game, BoxTap, Line(Opened, NextSeasonDialog), 40)) << game.Log();
  // The curtains' button closes only once the screens behind are rebuilt.
  ASSERT_TRUE(window.TapUntil(game, NextSeasonButton, Line(Closed, NextSeasonDialog), 20)) << game.Log();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0);
  save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  EXPECT_EQ((*save)["PermanentUserData"]["ActiveSeasonIndex"], 2);
}

TEST_F(SeasonLoopWindowTest, TwoHoursAwayWithAnAutomatedBusinessTheWelcomeBackShowsEarningsThatLandOnce) {
  ASSERT_NE(server.Port(), 0);
  ASSERT_NO_FATAL_FAILURE(SaveANewPlayer());
  std::optional<nlohmann::ordered_json> save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  nlohmann::ordered_json& town = (*save)["PermanentUserData"];
  const std::string twoHoursBack = SavedTimeAgo(std::chrono::hours(2));
  for (nlohmann::ordered_json& business : town["ActiveBusinessesData"]) {
    if (business["BusinessID"] == 1) {
      business["IsBuilt"] = true;
      business["HasAutoCollect"] = true;
      business["CustomerCount"] = 1;
      business["ProductionStartingTime"] = twoHoursBack;
    }
  }
  town["LastActiveTime"] = twoHoursBack;
  const double before = town["Cash"];
  ASSERT_TRUE(WriteSave(saveFile, *save));

  double afterAway = 0;
  {
    TycoonProcess game(folder.path(), server.Domain(), debugTools, "window.log", TycoonProcess::Display::Window);
    ASSERT_TRUE(game.WaitForLog(MainSceneReady, 30s)) << game.Log();
    tests::GameWindow window(game.Pid());
    ASSERT_TRUE(window.Found());
    ASSERT_TRUE(game.WaitForLog(Line(Opened, WelcomeBackDialog), 10s)) << game.Log();
    ASSERT_TRUE(window.TapUntil(game, DecentButton, Line(Closed, WelcomeBackDialog), 5)) << game.Log();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0);
    save = ReadSave(saveFile);
    ASSERT_TRUE(save);
    afterAway = (*save)["PermanentUserData"]["Cash"];
  }
  const double earned = afterAway - before;
  EXPECT_GT(earned, 0);

  // Started again at once: no welcome back, and the two hours are not paid again.
  TycoonProcess again(folder.path(), server.Domain(), debugTools, "again.log");
  ASSERT_TRUE(again.WaitForLog(MainSceneReady)) << again.Log();
  again.Signal(SIGTERM);
  ASSERT_EQ(again.Wait(), 0);
  EXPECT_EQ(again.Log().find(Line(Opened, WelcomeBackDialog)), std::string::npos);
  save = ReadSave(saveFile);
  ASSERT_TRUE(save);
  EXPECT_LT((*save)["PermanentUserData"]["Cash"].get<double>() - afterAway, earned / 10);
}

}  // namespace
