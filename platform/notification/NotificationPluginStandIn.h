#pragma once

#include <map>

#include "platform/StandInJournal.h"
#include "platform/notification/NotificationPlugin.h"

namespace platform {

// Keeps what is scheduled, by id, and records every call to "notification_log.txt" in the data
// folder. Nothing is shown: a desktop has no notification shade.
class NotificationPluginStandIn : public NotificationPlugin {
 public:
  // The twelve arguments of one scheduling.
  struct Scheduled {
    std::int32_t id = 0;
    std::int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    std::int32_t sound = 0;
    std::int32_t vibrate = 0;
    std::int32_t light = 0;
    std::string largeIconName;
    std::string smallIconName;
    std::int32_t smallIconColor = 0;
    std::string activityClassName;

    bool operator==(const Scheduled&) const = default;
  };

  static NotificationPluginStandIn& Instance();

  void SetNotification(std::int32_t id, std::int64_t delayMilliseconds, const std::string& title,
                       const std::string& message, const std::string& ticker, std::int32_t sound, std::int32_t vibrate,
                       std::int32_t light, const std::string& largeIconName, const std::string& smallIconName,
                       std::int32_t smallIconColor, const std::string& activityClassName) override;
  void CancelScheduledNotification(std::int32_t id) override;
  void CancelAllNotifications() override;

  const std::map<std::int32_t, Scheduled>& ScheduledById() const { return scheduled_; }
  StandInJournal& Journal() { return journal_; }
  // A clean plug-in for the next test.
  void Reset();

 private:
  std::map<std::int32_t, Scheduled> scheduled_;
  StandInJournal journal_{"notification_log.txt"};
};

}  // namespace platform
