#pragma once

#include <cstdint>
#include <string>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"

namespace game::ClientDemo {

// The network demo's one request: the backend's time for the demo user.
struct ReportClickOperation : LumoAPIOperation {
  explicit ReportClickOperation(const std::string& userId = DemoUserId())
      : LumoAPIOperation("ReportClickOperation", "GET", "/qrv/sync_time/" + userId) {}
  static std::string DemoUserId();
};

struct ReportClickInput : LumoAPIInput {};

struct ReportClickOutput : LumoAPIOutput {
  std::int64_t utc_time = 0;
  template <class V>
  void Fields(V& v) {
    v("utc_time", utc_time);
  }
};

}  // namespace game::ClientDemo
