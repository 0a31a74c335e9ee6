/*
 * Checks when FriendboardFlow passes an event update on to the friends board: the board must be
 * open and an account bound. A counting subclass stands in for the board, so a refresh shows as a
 * number.
 */
#include "game/screens/leaderboard/FriendboardFlow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "game/player/PrefsHelper.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/services/event/EventService.h"
#include "tests/game/screens/FlowTestFixture.h"

namespace game {
namespace {

class CountingFriendboard : public FriendboardDialog {
 public:
  void RefreshFriendboard() override { ++refreshes; }
  int refreshes = 0;
};

class FriendboardFlowTest : public testing::FlowTest<FriendboardFlow> {};

TEST_F(FriendboardFlowTest, PermanentEventUpdateRefreshesAnOpenFriendsBoardOnlyWithABoundAccount) {
  // The process id keeps test runs at the same time apart, and a leftover file is removed so that
  // the store starts empty.
  const auto file = std::filesystem::temp_directory_path() / ("flows-prefs-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  engine::KeyValueStore store(file);
  PrefsHelper::Instance().SetStore(&store);
  engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(DialogId_FriendleaderDialog)),
                              [](engine::SceneObject& root) { testing::Quiet<CountingFriendboard>(root, DialogId_FriendleaderDialog); });
  BuildScreens();
  flow->OnPermanentEventStateUpdate();  // nothing open, nothing bound: nothing happens

  auto* board = manager->ShowDialogSync<CountingFriendboard>(DialogId_FriendleaderDialog, false, false);
  ASSERT_NE(board, nullptr);
  flow->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 0);
  PrefsHelper::Instance().SetHasBindFbAccount(true);
  flow->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 1);
  // The flow follows the event service itself once the screens are ready.
  EventService::Instance().OnPermanentEventStateUpdate.Invoke(EventState::Ongoing);
  // One event raises the count by exactly one, so the flow is subscribed once; a second
  // subscription would give 3.
  EXPECT_EQ(board->refreshes, 2);
  board->Close();
  flow->OnPermanentEventStateUpdate();
  EXPECT_EQ(board->refreshes, 2);

  // The store is a local variable while PrefsHelper is shared, so the pointer is taken back before
  // the store is destroyed.
  PrefsHelper::Instance().SetStore(nullptr);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace game
