#pragma once

#include <httplib.h>

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace devserver {

// The analytics endpoint's three channels: each batch is decrypted with the game's analytics
// key and the latest ones are kept in memory, so tests can read back what arrived:
//   POST /v2/in-app-liquidate, /v2/in-app-behavior, /v2/in-app-ad   {"data": Base64 of AES}
// With the test controls on:
//   GET  /dev/analytics/<route name>   {"batches": [decrypted batch, ...]} in arrival order
//   POST /dev/analytics/fail           {"count": n}: the next n batches are answered with 500
class AnalyticsRoutes {
 public:
  struct Settings {
    std::string key;
    std::size_t bodyLimit = 0;           // a longer batch is answered 413
    std::size_t batchesPerChannel = 0;   // the oldest go when a channel holds more
    bool testControls = false;
  };
  explicit AnalyticsRoutes(Settings settings) : settings_(std::move(settings)) {}

  void Add(httplib::Server& server);

 private:
  void Receive(const std::string& channel, const httplib::Request& request, httplib::Response& response);

  void AddTestControls(httplib::Server& server);

  Settings settings_;
  std::mutex mutex_;  // handlers run on the server's worker threads
  std::map<std::string, std::deque<std::string>> batches_;
  int failuresToAnswer_ = 0;
};

}  // namespace devserver
