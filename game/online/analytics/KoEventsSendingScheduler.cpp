/*
 * Drives the three handlers from engine routines and reacts when the app is paused or resumed. The
 * handlers are held as plain pointers, so this component must be destroyed before them.
 */
#include "game/online/analytics/KoEventsSendingScheduler.h"

#include "game/online/analytics/KoAdSDKInternalEventHandler.h"
#include "game/online/analytics/KoBehaviorEventHandler.h"
#include "game/online/analytics/KoMonetizationEventHandler.h"

namespace game::KoEventSystem {

void KoEventsSendingScheduler::Activate(KoMonetizationEventHandler& monetization, KoBehaviorEventHandler& behavior,
                                        KoAdSDKInternalEventHandler& adSDK) {
  mMonetization = &monetization;
  mBehavior = &behavior;
  mAdSDK = &adSDK;
  StartRoutine(SendPass());
  StartRoutine(Loop());
}

engine::Routine KoEventsSendingScheduler::SendPass() {
  mMonetization->SubmitRecords();
  co_await engine::RealSeconds{PassStepSeconds};
  mBehavior->SubmitRecords();
  co_await engine::RealSeconds{PassStepSeconds};
  mAdSDK->SubmitRecords();
}

engine::Routine KoEventsSendingScheduler::Loop() {
  while (true) {
    // The wait starts after a pass has ended, so passes begin about 31 s apart: 30 s plus two
    // half-second steps.
    co_await engine::RealSeconds{Ko_Events_Send_Interval};
    co_await SendPass();
  }
}

void KoEventsSendingScheduler::OnApplicationPause(bool paused) {
  // A pause can arrive before Activate has set the pointers.
  if (mMonetization == nullptr) {
    return;
  }
  if (paused) {
    mEnterBackgroundBefore = true;
    mMonetization->AppEnterBackground();
    mBehavior->AppEnterBackground();
    mAdSDK->AppEnterBackground();
  } else if (mEnterBackgroundBefore) {
    // Only a return from an earlier pause counts as a launch.
    mMonetization->TrackLaunchEvent("launch");
  }
}

}  // namespace game::KoEventSystem
