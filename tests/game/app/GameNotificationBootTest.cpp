#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/app/GameManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "platform/notification/NotificationPluginStandIn.h"
#include "tests/game/app/BootedGame.h"

namespace {

using tests::BootedGame;

// The running game calls the player back while it is away, and drops the call-backs on return.
TEST(GameNotificationBoot, LeavingSchedulesTheFreeBoxCallBacksAndComingBackCancelsThem) {
  BootedGame game;
  ASSERT_TRUE(game.Boot());
  platform::NotificationPluginStandIn& plugin = platform::NotificationPluginStandIn::Instance();
  // Clears what the boot recorded, so the counts below come from this pause and resume alone.
  plugin.Reset();
  game::UserData& user = *BootedGame::Manager().UserData();
  user.FeatureSwitcher()->SetIsFreeBoxUnlocked(true);
  user.PermanentUserData()->StoreData()->SetFreeBoxLastOpenTime(game::EconomyContext::Current().UtcNow() -
                                                                 game::TimeSpan::FromHours(1));
  engine::Application::SetPaused(true);
  // Read while still paused, because the resume empties the list.
  EXPECT_EQ(plugin.ScheduledById().size(), 2u);
  engine::Application::SetPaused(false);
  EXPECT_TRUE(plugin.ScheduledById().empty());
  // The last journal entry shows one call that cancels everything.
  EXPECT_EQ(plugin.Journal().Lines().back(), "CancelAllNotifications");
}

}  // namespace
