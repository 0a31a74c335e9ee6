#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/player/GsonSchema.h"

namespace game {

// The time-limited event the player entered last. The backend's event record is kept whole,
// as the backend sent it, so its members and their order stay those of the record.
class TimeLimitedEventData : public GsonObject {
 public:
  using Json = nlohmann::ordered_json;

  // A new record holds the event record with no texts and zero numbers.
  std::shared_ptr<Json> EventInfo();
  void SetEventInfo(std::shared_ptr<Json> value);
  GSON_VALUE(std::int32_t, ReachedCashRequirementBreakpointCount, 0)
  GSON_VALUE(bool, HasEngagedEvent, false)

  // Not saved: the event record's "event_id", empty when it has none.
  std::string EventId();
  bool IsPending() { return !EventId().empty(); }

  static const GsonSchema& Schema();
};

}  // namespace game
