// The console in the booted game: the server switch forgets the backend user and signs in
// afresh, whose answer sets the debug mode again; the event command switches towns.
#include <gtest/gtest.h>

#include <string>

#include "game/core/DebugManager.h"
#include "game/debug/GMMoudle.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/player/UserData.h"
#include "tests/game/app/BootedGame.h"

namespace game {
namespace {

using tests::BootedGame;

TEST(GMMoudleBoot, TheServerSwitchForgetsTheBackendUserAndSignsInAfresh) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  const auto userId = [] { return LumoUserInfoCache::Instance().CurrentUser().user_id.value_or(""); };
  const std::string first = userId();
  ASSERT_FALSE(first.empty());
  DebugManager& debug = DebugManager::Instance();
  debug.SetIsDebug(true);  // as a backend with the debug switch would

  // Both server domains point at the devserver here, so the state reads as the test server.
  EXPECT_EQ(GMCommand::GMMoudle::Instance().Call("dev 1"), "目前服务器状态： 测试服");
  EXPECT_TRUE(userId().empty()) << "the saved backend user is gone at once";
  // The answer sets the user again (the backend knows this device) and, having no debug switch,
  // turns the debug mode off, and the server switch reads off with it.
  ASSERT_TRUE(BootedGame::StepUntil([&] { return !userId().empty() && !debug.IsDebug(); }));
  EXPECT_EQ(userId(), first);
  EXPECT_FALSE(debug.IsDevServer());
  debug.SetIsDevServer(false);
}

TEST(GMMoudleBoot, TheEventCommandEntersTheEventTownAndLeavesIt) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  const auto mode = [] { return BootedGame::Manager().UserData()->ContentMode(); };
  GMCommand::GMMoudle& console = GMCommand::GMMoudle::Instance();
  EXPECT_EQ(console.Call("event 1"), "Event:1");
  ASSERT_TRUE(BootedGame::StepUntil([&] { return mode() == UserData::Content::TimeLimitedEvent; }));
  EXPECT_EQ(console.Call("event 0"), "Event:0");
  ASSERT_TRUE(BootedGame::StepUntil([&] { return mode() == UserData::Content::Permanent; }));
}

}  // namespace
}  // namespace game
