/*
 * Keeps the scheduled notifications in a map keyed by id and writes a journal line for every
 * scheduling and cancel. Calls made through the NotificationPlugin interface reach the one
 * process-wide object, so tests that read the map or the journal see what the game did. No timer
 * runs here: an entry stays until it is replaced, cancelled or cleared by Reset, even once its
 * delay has passed.
 */
#include "platform/notification/NotificationPluginStandIn.h"

#include "engine/core/StringFormat.h"

namespace platform {

NotificationPlugin& NotificationPlugin::Instance() { return NotificationPluginStandIn::Instance(); }

NotificationPluginStandIn& NotificationPluginStandIn::Instance() {
  static NotificationPluginStandIn instance;
  return instance;
}

void NotificationPluginStandIn::SetNotification(std::int32_t id, std::int64_t delayMilliseconds,
                                                const std::string& title, const std::string& message,
                                                const std::string& ticker, std::int32_t sound, std::int32_t vibrate,
                                                std::int32_t light, const std::string& largeIconName,
                                                const std::string& smallIconName, std::int32_t smallIconColor,
                                                const std::string& activityClassName) {
  // The values are matched to the fields of Scheduled by position, so both orders must change
  // together. Scheduling id 7 twice leaves one entry holding the second call's values.
  scheduled_[id] = Scheduled{id,    delayMilliseconds, title,         message,        ticker,         sound,
                             vibrate, light,           largeIconName, smallIconName, smallIconColor, activityClassName};
  journal_.Write(engine::Format("SetNotification id={0} delay={1}ms title={2} message={3} icons={4},{5} color={6}", id,
                                delayMilliseconds, title, message, largeIconName, smallIconName, smallIconColor));
}

void NotificationPluginStandIn::CancelScheduledNotification(std::int32_t id) {
  // Erasing an id that is not scheduled does nothing, yet the call is still journaled.
  scheduled_.erase(id);
  journal_.Write(engine::Format("CancelScheduledNotification id={0}", id));
}

void NotificationPluginStandIn::CancelAllNotifications() {
  scheduled_.clear();
  journal_.Write("CancelAllNotifications");
}

void NotificationPluginStandIn::Reset() {
  // Unlike CancelAllNotifications, this empties the journal too and leaves no line behind.
  scheduled_.clear();
  journal_.Clear();
}

}  // namespace platform
