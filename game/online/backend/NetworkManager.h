#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/core/Singleton.h"
#include "game/online/backend/NetworkError.h"

namespace game {

// The backend client's one HTTP connection: shared headers, the requests in flight by tag,
// and the mapping of every completion to a reply text or a NetworkError. Main thread only;
// completions come from the HTTP client's per-frame update.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  NetworkManager();
  using OnSuccess = std::function<void(const std::string& text)>;
  using OnFail = std::function<void(const NetworkError& error)>;
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Replaces the headers added to every request; an absent map is ignored.
  void ConfigHTTPHeader(const std::optional<Headers>& headers);
  // Each returns the request's tag: "1" for the first request, then rising by one.
  std::string Post(const std::string& url, const std::string& body, OnSuccess onSuccess, OnFail onFail);
  std::string Get(const std::string& url, OnSuccess onSuccess, OnFail onFail);
  // The request's failure callback then runs with Aborted at the next update.
  void AbortRequest(const std::string& tag);
  void AbortAll();

  std::size_t InFlightCount() const { return _HttpRequests.size(); }
  // The limits are this client's own; tests shorten the time-outs here.
  engine::HttpClient& Http() { return http_; }

 private:
  std::string Send(const std::string& method, const std::string& url, const std::string* body, OnSuccess onSuccess,
                   OnFail onFail);
  void Complete(const std::string& tag, const engine::HttpRequest& request, const OnSuccess& onSuccess,
                const OnFail& onFail);

  engine::HttpClient http_;
  std::map<std::string, std::shared_ptr<engine::HttpRequest>> _HttpRequests;
  std::optional<Headers> _HttpHeaders;
  std::int64_t lastRequestId = 0;
};

}  // namespace game
