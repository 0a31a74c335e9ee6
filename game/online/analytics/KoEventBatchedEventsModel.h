#pragma once

#include <vector>

#include "game/online/analytics/KoEventBaseData.h"

namespace game::KoEventSystem {

// One channel's batch: the common head and the queued events.
template <class T>
struct KoEventBatchedEventsModel : KoEventBaseData {
  std::vector<T> events;

  template <class V>
  void Fields(V& v) {
    KoEventBaseData::Fields(v);
    v("events", events);
  }
};

}  // namespace game::KoEventSystem
