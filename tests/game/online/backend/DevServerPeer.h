#pragma once

// The real client against the devserver on loopback: a fresh database, the server on a free
// port and the client's settings pointed at it.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/json/JsonRecord.h"
#include "game/online/backend/NetworkError.h"
#include "game/online/backend/RequestCallbacks.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/online/backend/BackendTestSetup.h"
#include "tests/tools/devserver/DevServerProcess.h"
#include "tools/devserver/SocialToken.h"

namespace tests {

template <class Output>
struct Outcome {
  std::optional<Output> output;
  std::optional<game::NetworkError> error;
  bool Done() const { return output || error; }
};

struct DevServerPeer {
  TempFolder databaseFolder;
  DevServerProcess server{(databaseFolder / "devserver.sqlite").string()};
  BackendTestSetup setup{server.Domain()};

  // Runs one facade call to its reply: call(onSuccess, onFail).
  template <class Output, class Call>
  static Outcome<Output> Await(Call call) {
    Outcome<Output> outcome;
    call(game::RequestSuccess<Output>([&outcome](const Output& output) { outcome.output = output; }),
         game::RequestFail([&outcome](const game::NetworkError& error) { outcome.error = error; }));
    BackendTestSetup::PumpUntil([&outcome] { return outcome.Done(); });
    return outcome;
  }

  // A token of the social login stand-in for that social id.
  static std::string SocialTokenFor(const std::string& socialId) {
    std::ifstream file(std::string(TYCOON_SOURCE_DIR) + "/tools/devserver/devserver_config.json");
    std::stringstream text;
    text << file.rdbuf();
    engine::json::Json config;
    engine::json::Parse(text.str(), config);
    return devserver::SocialToken::Make(socialId, config.value("SocialTokenSecret", ""));
  }
};

}  // namespace tests
