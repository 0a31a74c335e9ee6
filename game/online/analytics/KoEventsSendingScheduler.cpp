#include "game/online/analytics/KoEventsSendingScheduler.h"

#include "game/online/analytics/KoAdSDKInternalEventHandler.h"
#include "game/online/analytics/KoBehaviorEventHandler.h"
#include "game/online/analytics/KoMonetizationEventHandler.h"

namespace game::KoEventSystem {

void KoEventsSendingScheduler::Activate(KoMonetizationEventHandler& monetization, KoBehaviorEventHandler& behavior,
                                        KoAdSDKInternalEventHandler& adSDK, double now) {
  mMonetization = &monetization;
  mBehavior = &behavior;
  mAdSDK = &adSDK;
  mLoopWaitUntil = now + Ko_Events_Send_Interval;
  StartPass(mFirstPass, now);
}

void KoEventsSendingScheduler::StartPass(Pass& pass, double now) {
  pass.step = 0;
  pass.nextStepTime = now;
  Advance(pass, now);
}

bool KoEventsSendingScheduler::Advance(Pass& pass, double now) {
  while (pass.Running() && now >= pass.nextStepTime) {
    switch (pass.step) {
      case 0:
        mMonetization->SubmitRecords();
        break;
      case 1:
        mBehavior->SubmitRecords();
        break;
      default:
        mAdSDK->SubmitRecords();
        break;
    }
    ++pass.step;
    pass.nextStepTime = now + PassStepSeconds;
    if (!pass.Running()) {
      return true;
    }
  }
  return false;
}

void KoEventsSendingScheduler::Update(double now) {
  if (mMonetization == nullptr) {
    return;
  }
  Advance(mFirstPass, now);
  if (mLoopPass.Running()) {
    if (Advance(mLoopPass, now)) {
      mLoopWaitUntil = now + Ko_Events_Send_Interval;
    }
  } else if (now >= mLoopWaitUntil) {
    StartPass(mLoopPass, now);
  }
}

void KoEventsSendingScheduler::OnApplicationPause(bool paused) {
  if (mMonetization == nullptr) {
    return;
  }
  if (paused) {
    mEnterBackgroundBefore = true;
    mMonetization->AppEnterBackground();
    mBehavior->AppEnterBackground();
    mAdSDK->AppEnterBackground();
  } else if (mEnterBackgroundBefore) {
    mMonetization->TrackLaunchEvent("launch");
  }
}

}  // namespace game::KoEventSystem
