#include "game/online/backend/LeaderBoardAPI.h"

#include "game/core/AppConfig.h"

namespace game {

std::string LeaderBoardTopListInfo::DisplayUserName() const {
  const std::string& appName = AppConfig::AppName();
  if (!user_name.empty()) {
    return user_name;
  }
  if (appName.empty()) {
    return user_id;
  }
  std::string shown = user_id;
  for (auto at = shown.find(appName); at != std::string::npos; at = shown.find(appName, at + 11)) {
    shown.replace(at, appName.size(), "MorvaneHost");
  }
  return shown;
}

}  // namespace game
