#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace devserver {

// The analytics endpoint's three channels: each batch is decrypted with the game's analytics
// key and kept in memory, so tests can read back what arrived:
//   POST /v2/in-app-liquidate, /v2/in-app-behavior, /v2/in-app-ad   {"data": Base64 of AES}
//   GET  /dev/analytics/<route name>   {"batches": [decrypted batch, ...]} in arrival order
//   POST /dev/analytics/fail           {"count": n}: the next n batches are answered with 500
class AnalyticsRoutes {
 public:
  explicit AnalyticsRoutes(std::string key) : key_(std::move(key)) {}

  void Add(httplib::Server& server);

 private:
  void Receive(const std::string& channel, const httplib::Request& request, httplib::Response& response);

  std::string key_;
  std::mutex mutex_;  // handlers run on the server's worker threads
  std::map<std::string, std::vector<std::string>> batches_;
  int failuresToAnswer_ = 0;
};

}  // namespace devserver
