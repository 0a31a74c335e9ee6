#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "game/core/Singleton.h"
#include "game/online/analytics/NetworkError.h"

namespace game::KoEventSystem {

// Posts analytics batches over its own HTTP client (five connections per host, 30 s request
// and 10 s connect time-outs). Completions run on the main thread from the client's Update.
class KoEventNetworkManager : public Singleton<KoEventNetworkManager> {
 public:
  using OnSuccess = std::function<void(const std::string& text)>;
  using OnFail = std::function<void(const NetworkError& error)>;

  KoEventNetworkManager();

  // Returns the request's id, unique in the process.
  std::string Post(const std::string& uri, const std::string& body, OnSuccess onSuccess, OnFail onFail);

  engine::HttpClient& Client() { return mClient; }
  std::size_t RunningCount() const { return _HttpRequests.size(); }

 private:
  void Complete(const std::string& id, const engine::HttpRequest& request, const OnSuccess& onSuccess,
                const OnFail& onFail);

  engine::HttpClient mClient;
  std::map<std::string, std::shared_ptr<engine::HttpRequest>> _HttpRequests;
  std::map<std::string, std::string> _HttpHeaders;
  std::uint64_t mLastRequestNumber = 0;
};

}  // namespace game::KoEventSystem
