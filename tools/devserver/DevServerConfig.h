#pragma once

#include <cstddef>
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

  // Largest request bodies by route; a longer one is answered 413 and never stored.
  std::size_t signInBodyLimit = 64 * 1024;      // the user routes: sign-in, profile, unbinding
  std::size_t eventsBodyLimit = 512 * 1024;     // one analytics batch
  std::size_t saveBodyLimit = 4 * 1024 * 1024;  // the routes that upload a save
  std::size_t requestBodyLimit = 64 * 1024;     // every other route
  // Analytics batches kept per channel for the tests to read back; the oldest go first.
  std::size_t analyticsBatchesPerChannel = 200;
  // The /dev/ routes that let a local process read back batches and make uploads fail; off
  // unless the command line asks (the tests do).
  bool testControls = false;

  std::size_t LargestBodyLimit() const;

  // False, with the reason, when a file is missing or broken.
  static bool Load(const std::string& path, DevServerConfig& config, std::string& error);
};

}  // namespace devserver
