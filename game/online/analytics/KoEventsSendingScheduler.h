#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game::KoEventSystem {

class KoMonetizationEventHandler;
class KoBehaviorEventHandler;
class KoAdSDKInternalEventHandler;

// Sends the three queues on a regular pass and saves them when the app goes to the
// background. A pass submits the channels half a second apart. Waits run on unscaled time,
// so a changed game time scale does not change the rhythm.
class KoEventsSendingScheduler : public engine::Component {
 public:
  static constexpr double Ko_Events_Send_Interval = 30.0;
  static constexpr double PassStepSeconds = 0.5;

  // Runs the first pass at once and starts the regular loop.
  void Activate(KoMonetizationEventHandler& monetization, KoBehaviorEventHandler& behavior,
                KoAdSDKInternalEventHandler& adSDK);

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine SendPass();
  engine::Routine Loop();

  KoMonetizationEventHandler* mMonetization = nullptr;
  KoBehaviorEventHandler* mBehavior = nullptr;
  KoAdSDKInternalEventHandler* mAdSDK = nullptr;
  bool mEnterBackgroundBefore = false;
};

}  // namespace game::KoEventSystem
