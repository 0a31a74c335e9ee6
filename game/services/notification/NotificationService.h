#pragma once

#include <cstdint>

#include "game/services/notification/NotificationInfo.h"

namespace game {

// The game's way to schedule a local notification.
class NotificationService {
 public:
  // Sends it with the app icon and the bell; returns its id.
  static std::int32_t SendNotification(const NotificationInfo& info);
  static void RequestPermission() { _notificationInited = true; }
  static bool notificationInited() { return _notificationInited; }
  static void ResetForTests() { _notificationInited = false; }

 private:
  static inline bool _notificationInited = false;
};

}  // namespace game
