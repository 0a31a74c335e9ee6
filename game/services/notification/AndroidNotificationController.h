#pragma once

#include <cstdint>
#include <string>

#include "game/services/notification/NotificationInfo.h"

namespace game {

// The bridge to the phone's notification plug-in.
class AndroidNotificationController {
 public:
  // What a tapped notification opens.
  static constexpr const char* MainActivityClassName = "com.tycoon.idle.MainActivity";

  static std::int32_t SendCustom(const AndroidNotificationInfo& info);
  static void Cancel(std::int32_t id);
  static void CancelAll();

  // "anp_" and the lower-cased icon name: "anp_bell" for Bell.
  static std::string SmallIconName(NotificationIcon icon);
  // 0xRRGGBB, each channel to a byte; alpha is dropped.
  static std::int32_t ColorToInt(const engine::Color& color);
};

}  // namespace game
