#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The phone's local-notification plug-in, called as its native class is: "SetNotification"
// schedules (a new one with the id of a scheduled one replaces it), the cancels drop one or all.
class NotificationPlugin {
 public:
  static constexpr const char* ClassName = "io.tavex.notification.Controller";

  virtual ~NotificationPlugin() = default;
  virtual void SetNotification(std::int32_t id, std::int64_t delayMilliseconds, const std::string& title,
                               const std::string& message, const std::string& ticker, std::int32_t sound,
                               std::int32_t vibrate, std::int32_t light, const std::string& largeIconName,
                               const std::string& smallIconName, std::int32_t smallIconColor,
                               const std::string& activityClassName) = 0;
  virtual void CancelScheduledNotification(std::int32_t id) = 0;
  virtual void CancelAllNotifications() = 0;

  // The game's plug-in: the stand-in.
  static NotificationPlugin& Instance();
};

}  // namespace platform
