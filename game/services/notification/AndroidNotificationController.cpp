/*
 * Translates the game's notification data into the plug-in's plain arguments: milliseconds, 0 or 1
 * flags, an icon name and a packed colour. SendCustom does the conversion through the two helpers,
 * and the cancel calls pass straight on to the plug-in.
 */
#include "game/services/notification/AndroidNotificationController.h"

#include <algorithm>
#include <cmath>

#include "platform/notification/NotificationPlugin.h"

namespace game {

namespace {

std::int32_t ChannelByte(float channel) {
  // NaN is caught first because clamp would let it through and rounding it has no defined result.
  // A channel of 0.5 gives 127.5, rounded to 128.
  const float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
  return static_cast<std::int32_t>(std::lround(clamped * 255.0f));
}

}  // namespace

std::int32_t AndroidNotificationController::SendCustom(const AndroidNotificationInfo& info) {
  // Any part below a whole millisecond is cut off.
  const auto delay = static_cast<std::int64_t>(info.Delay.ticks / TimeSpan::TicksPerMillisecond);
  platform::NotificationPlugin::Instance().SetNotification(
      info.Id, delay, info.Title, info.Message, info.Ticker, info.Sound ? 1 : 0, info.Vibrate ? 1 : 0,
      info.Light ? 1 : 0, info.LargeIcon, SmallIconName(info.SmallIcon), ColorToInt(info.SmallIconColor),
      MainActivityClassName);
  return info.Id;
}

void AndroidNotificationController::Cancel(std::int32_t id) {
  platform::NotificationPlugin::Instance().CancelScheduledNotification(id);
}

void AndroidNotificationController::CancelAll() { platform::NotificationPlugin::Instance().CancelAllNotifications(); }

std::string AndroidNotificationController::SmallIconName(NotificationIcon icon) {
  switch (icon) {
    case NotificationIcon::Bell: return "anp_bell";
    case NotificationIcon::Clock: return "anp_clock";
    case NotificationIcon::Event: return "anp_event";
    case NotificationIcon::Heart: return "anp_heart";
    case NotificationIcon::Message: return "anp_message";
    case NotificationIcon::Star: return "anp_star";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "anp_bell";
}

std::int32_t AndroidNotificationController::ColorToInt(const engine::Color& color) {
  // Red 1, green 0.5 and blue 0 give 255, 128 and 0, packed as 0xFF8000. The top byte stays zero,
  // so the result is never negative.
  return (ChannelByte(color.r) << 16) | (ChannelByte(color.g) << 8) | ChannelByte(color.b);
}

}  // namespace game
