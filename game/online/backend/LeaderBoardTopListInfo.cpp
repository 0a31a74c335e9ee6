/*
 * Works out the name and picture address shown for a leader-board row.
 */
#include "game/online/backend/LeaderBoardAPI.h"

#include "game/core/AppConfig.h"
#include "game/online/account/FacebookHelper.h"

namespace game {

std::string LeaderBoardTopListInfo::DisplayUserName() const {
  const std::string& appName = AppConfig::AppName();
  if (!user_name.empty()) {
    return user_name;
  }
  // An empty search text matches at every position, so the loop below would keep inserting.
  if (appName.empty()) {
    return user_id;
  }
  std::string shown = user_id;
  // The replacement is 11 characters long; stepping over it keeps the search from matching inside
  // it. Change both together.
  for (auto at = shown.find(appName); at != std::string::npos; at = shown.find(appName, at + 11)) {
    shown.replace(at, appName.size(), "MorvaneHost");
  }
  return shown;
}

std::string LeaderBoardTopListInfo::ProfilePictureUrl() const {
  // "fb_123" gives "123", while "fb", "fb_" and "a_b_c" give an empty result.
  const std::size_t split = sns_id.find('_');
  if (split == std::string::npos || split + 1 == sns_id.size() ||
      sns_id.find('_', split + 1) != std::string::npos) {
    return {};
  }
  return FacebookHelper::GetProfilePictureUrl(sns_id.substr(split + 1));
}

}  // namespace game
