#pragma once

#include <memory>

#include "game/online/analytics/KoEventsSender.h"

namespace game::KoEventSystem {

// The sender of each channel, handed to the tracker when it is created.
struct KoEventChannelSenders {
  std::shared_ptr<KoEventsSender> monetization;
  std::shared_ptr<KoEventsSender> behavior;
  std::shared_ptr<KoEventsSender> adSDK;
};

}  // namespace game::KoEventSystem
