// The real game executable, headless, against the devserver on loopback.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/app/LaunchScreen.h"
#include "game/player/LocalStoreService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tests/tools/devserver/GatedDevServerConfig.h"
#include "tests/tools/tycoon/TycoonProcess.h"

namespace {

using tests::DevServerProcess;
using tests::TycoonProcess;

constexpr const char* NewPlayer = "starting a new player";

TEST(Tycoon, FirstStartSavesANewPlayerAndTheNextStartLoadsIt) {
  TempFolder folder;
  DevServerProcess server((folder / "devserver.sqlite").string());
  ASSERT_NE(server.Port(), 0);
  const auto save = folder / "data" / game::LocalStoreService::FileName;
  {
    TycoonProcess first(folder.path(), server.Domain(), {"--seconds", "3"});
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_NE(first.Log().find(NewPlayer), std::string::npos) << first.Log();
  }
  ASSERT_TRUE(std::filesystem::exists(save));
  const auto written = std::filesystem::last_write_time(save);

  // Stopped by a signal: the same clean stop saves again.
  TycoonProcess second(folder.path(), server.Domain(), {}, "second.log");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  second.Signal(SIGTERM);
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(second.Log().find(NewPlayer), std::string::npos) << second.Log();
  EXPECT_GE(std::filesystem::last_write_time(save), written);
}

TEST(Tycoon, WithoutTheServerTheSignInErrorShows) {
  TempFolder folder;
  TycoonProcess game(folder.path(), "http://127.0.0.1:1", {"--seconds", "1"});
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(game.Log().find(game::LaunchScreen::ErrorMessage), std::string::npos) << game.Log();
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

}  // namespace
