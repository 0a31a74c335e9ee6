#pragma once

#include <string_view>

namespace game::KoEventSystem {

// Steps of the ad SDK; the value's name is the event name that is sent.
enum class KoEventAdSDKInternalEventEnum {
  launch = 0,
  request,
  fill,
  fill_failed,
  impression,
  click,
  mediation_request,
  mediation_fill,
  ready,
  not_ready,
  try_play,
  will_play,
  close
};

std::string_view ToName(KoEventAdSDKInternalEventEnum value);

}  // namespace game::KoEventSystem
