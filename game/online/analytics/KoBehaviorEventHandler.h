#pragma once

#include "game/online/analytics/KoBehaviorEventModel.h"
#include "game/online/analytics/KoEventHandler.h"

namespace game::KoEventSystem {

// Free-form events named by the caller.
class KoBehaviorEventHandler : public KoEventHandler<KoBehaviorEventModel> {
 public:
  static constexpr int DefaultTriggerCount = 4;

  KoBehaviorEventHandler(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender)
      : KoEventHandler(tracker, std::move(sender), DefaultTriggerCount) {}

  void TrackBehaviorEvent(KoBehaviorEventModel event) { mAddNewRecord(std::move(event)); }
};

}  // namespace game::KoEventSystem
