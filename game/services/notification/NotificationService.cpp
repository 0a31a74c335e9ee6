/*
 * Widens a plain notification to the Android form, hands it to the controller and logs its
 * message.
 */
#include "game/services/notification/NotificationService.h"

#include "engine/core/Log.h"
#include "game/services/notification/AndroidNotificationController.h"

namespace game {

std::int32_t NotificationService::SendNotification(const NotificationInfo& info) {
  AndroidNotificationInfo android;
  // Assigns only the base part, so the ticker, small icon and colour keep their defaults.
  static_cast<NotificationInfo&>(android) = info;
  android.LargeIcon = "app_icon";
  AndroidNotificationController::SendCustom(android);
  engine::Log::Info("NotificationService: " + info.Message);
  return info.Id;
}

}  // namespace game
