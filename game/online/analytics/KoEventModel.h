#pragma once

#include <cstdint>
#include <string>

namespace game::KoEventSystem {

// The fields every event carries, written before those of its channel.
struct KoEventModel {
  std::string event_name;
  std::string time;                     // set when queued
  std::int32_t custom_local_event_id = 0;  // per-channel counter
  std::int64_t milisecs_in_session = 0;

  template <class V>
  void Fields(V& v) {
    v("event_name", event_name);
    v("time", time);
    v("custom_local_event_id", custom_local_event_id);
    v("milisecs_in_session", milisecs_in_session);
  }
};

}  // namespace game::KoEventSystem
