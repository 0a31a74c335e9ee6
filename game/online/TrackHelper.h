#pragma once

#include <string>
#include <string_view>

#include "game/online/analytics/KoEventAdPlatformEnum.h"

namespace game {

class UserData;

class TrackHelper {
 public:
  // The key of the analytics events: "main" in the main town, the engaged event's theme name
  // in the event town.
  static std::string CommonEventKey(UserData& userData);

  // The value of plain hits.
  static constexpr const char* CommonEventValue = "hit";

  // The analytics platform of an ad network name; count for networks it does not know.
  static KoEventSystem::KoEventAdPlatformEnum ParsePlatformName(std::string_view networkName);
};

}  // namespace game
