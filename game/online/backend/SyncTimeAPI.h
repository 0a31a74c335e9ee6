/*
 * Defines the call that asks the backend for its time; the user id goes in the path and the input
 * adds no keys of its own.
 */
#pragma once

#include <cstdint>

#include "game/online/backend/LumoAPIInput.h"
#include "game/online/backend/LumoAPIOperation.h"
#include "game/online/backend/LumoAPIOutput.h"

namespace game {

struct SyncTimeAPIOperation : LumoAPIOperation {
  SyncTimeAPIOperation() : LumoAPIOperation("SyncTimeAPIOperation", "GET", "/qrv/sync_time/" + UserIdOrNone()) {}
};

struct SyncTimeAPIInput : LumoAPIInput {};

struct SyncTimeAPIOutput : LumoAPIOutput {
  // Present-day millisecond counts do not fit in 32 bits, hence the wide type.
  std::int64_t utc_time = 0;  // Unix milliseconds
  template <class V>
  void Fields(V& v) {
    v("utc_time", utc_time);
  }
};

}  // namespace game
