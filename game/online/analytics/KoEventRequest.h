#pragma once

#include <functional>
#include <string>

#include "game/online/analytics/KoEventApiInput.h"
#include "game/online/analytics/KoEventApiOperation.h"
#include "game/online/analytics/KoEventApiOutput.h"
#include "game/online/analytics/NetworkError.h"

namespace game::KoEventSystem {

class KoEventNetworkManager;

// One post of a channel: its route, its input and the reply read into the output.
class KoEventRequest {
 public:
  using RequestSuccess = std::function<void(const KoEventApiOutput&)>;
  using RequestFail = std::function<void(const NetworkError&)>;

  struct Api {
    KoEventApiOperation operation;
    KoEventApiInput input;
  };

  explicit KoEventRequest(KoEventApiOperation operation) { API.operation = std::move(operation); }

  // Posts the input as {"data": ...}; returns the request id.
  std::string Request(KoEventNetworkManager& manager, RequestSuccess onSuccess, RequestFail onFail);

  Api API;
};

}  // namespace game::KoEventSystem
