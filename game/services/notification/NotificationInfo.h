#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "game/core/TimeSpan.h"

namespace game {

// One local notification, shown `Delay` after it is scheduled.
struct NotificationInfo {
  std::int32_t Id = 0;
  TimeSpan Delay;
  std::string Title;
  std::string Message;
  bool Sound = true;
  bool Vibrate = true;
  bool Light = true;
};

enum class NotificationIcon : std::int32_t { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

// What the phone's plug-in takes besides the texts.
struct AndroidNotificationInfo : NotificationInfo {
  std::string Ticker;
  NotificationIcon SmallIcon = NotificationIcon::Bell;
  engine::Color SmallIconColor{0, 0, 0, 0};
  std::string LargeIcon;
};

}  // namespace game
