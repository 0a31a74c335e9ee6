#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace devserver {

// What the stand-in needs to know: the shared signing settings (read from the game's own app
// configuration asset, so they live in one place), the remote configuration it serves, the
// events it runs and the secret behind the social login stand-in's tokens.
struct DevServerConfig {
  std::string signingSalt;
  std::string purchaseSecPrefix;
  std::string appName;
  std::string socialTokenSecret;
  std::string analyticsKey;  // the game's analytics batch key
  std::string feedbackReply;  // answers every feedback message; none when empty
  std::string profilePicture;  // the PNG bytes served as every social account's profile picture
  engine::json::Json remoteConfig;  // served as it stands
  engine::json::Json events;        // list of {"event": record, "starts_hours_ago": h, "lasts_hours": h}

  // False, with the reason, when a file is missing or broken.
  static bool Load(const std::string& path, DevServerConfig& config, std::string& error);
};

}  // namespace devserver
