#pragma once

#include <string_view>

#include "game/online/analytics/KoEventAdPlatformEnum.h"

namespace game {

class TrackHelper {
 public:
  // The value of plain hits.
  static constexpr const char* CommonEventValue = "hit";

  // The analytics platform of an ad network name; count for networks it does not know.
  static KoEventSystem::KoEventAdPlatformEnum ParsePlatformName(std::string_view networkName);
};

}  // namespace game
