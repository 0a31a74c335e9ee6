#include "platform/notification/NotificationPluginStandIn.h"

#include <gtest/gtest.h>

#include "tests/platform/TempDataFolder.h"

namespace platform {
namespace {

TEST(NotificationPluginStandIn, KeepsOneScheduledNotificationPerIdUntilCancelled) {
  testing::TempDataFolder folder;
  NotificationPluginStandIn& plugin = NotificationPluginStandIn::Instance();
  plugin.Reset();
  NotificationPlugin& api = NotificationPlugin::Instance();
  api.SetNotification(1, 1000, "A", "first", "", 1, 1, 1, "app_icon", "anp_bell", 0, "main");
  // Using id 1 again replaces the first entry, both message and delay, so three calls leave two
  // notifications.
  api.SetNotification(1, 2000, "A", "replaced", "", 1, 1, 1, "app_icon", "anp_bell", 0, "main");
  api.SetNotification(2, 3000, "B", "second", "", 0, 0, 0, "app_icon", "anp_star", 0xFF0000, "main");
  ASSERT_EQ(plugin.ScheduledById().size(), 2u);
  EXPECT_EQ(plugin.ScheduledById().at(1).message, "replaced");
  EXPECT_EQ(plugin.ScheduledById().at(1).delayMilliseconds, 2000);

  // Cancelling one id leaves the other scheduled, which gives the call below something to clear.
  api.CancelScheduledNotification(1);
  EXPECT_EQ(plugin.ScheduledById().count(1), 0u);
  api.CancelAllNotifications();
  EXPECT_TRUE(plugin.ScheduledById().empty());
  // The journal counts calls, not entries: three to schedule, the replaced one included, and two
  // to cancel.
  EXPECT_EQ(plugin.Journal().Lines().size(), 5u);
  EXPECT_EQ(plugin.Journal().Lines().back(), "CancelAllNotifications");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "notification_log.txt"));
}

}  // namespace
}  // namespace platform
