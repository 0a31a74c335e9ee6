#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AnalyticsRoutes.h"
#include "DevDatabase.h"
#include "DevServerConfig.h"
#include "game/online/backend/EventCurrentEventInfo.h"
#include "game/online/backend/LumoUser.h"

namespace devserver {

// The backend stand-in: answers the client's routes on 127.0.0.1 only. Every POST must carry
// the body's "accesskey" signature (403 otherwise) and stay within its route's body limit (413);
// a body of the wrong shape or types gets 400 with the reason; routes with a social token check
// it (401).
class DevServer {
 public:
  DevServer(DevServerConfig config, DevDatabase& database);

  // Binds 127.0.0.1 on the port, any free one for 0; the port bound, or -1.
  int Bind(int port);
  // Serves until the process ends; blocks.
  bool Run();

 private:
  using Request = httplib::Request;
  using Response = httplib::Response;

  void AddRoutes();
  bool SignatureOk(const Request& request) const;
  // False, answered 413, when the body is longer than the limit.
  static bool WithinLimit(const Request& request, Response& response, std::size_t limit);

  // [Users]
  void HandleUser(const Request& request, Response& response);
  void SignIn(const std::string& userId, const engine::json::Json& body, Response& response);
  void Bind(const Request& request, Response& response);
  std::optional<game::LumoUser> LoadUser(const std::string& userId);
  void StoreUser(const game::LumoUser& user, const std::string& deviceId);

  // [Events]
  std::vector<game::EventCurrentEventInfo> Events() const;
  std::optional<game::EventCurrentEventInfo> FindEvent(const std::string& eventId) const;
  void LeaderBoard(const Request& request, Response& response);
  // The test control that moves the events' clock on, so a test sees an event start or end.
  void AddEventClockControl();

  // [Cloud save]
  void QuerySave(const Request& request, Response& response, int noSaveStatus);

  DevServerConfig config_;
  DevDatabase& database_;
  httplib::Server server_;
  AnalyticsRoutes analytics_;
  // Added to the clock the events' states are read at; their times stay anchored to today.
  std::atomic<std::int64_t> eventClockOffsetMs_{0};
};

}  // namespace devserver
