#pragma once

namespace game::KoEventSystem {

class KoMonetizationEventHandler;
class KoBehaviorEventHandler;
class KoAdSDKInternalEventHandler;

// Sends the three queues on a regular pass and saves them when the app goes to the
// background. A pass submits the channels half a second apart. Driven by Update on
// unscaled time, so it keeps its rhythm while the game's time scale is changed.
class KoEventsSendingScheduler {
 public:
  static constexpr double Ko_Events_Send_Interval = 30.0;
  static constexpr double PassStepSeconds = 0.5;

  // Runs the first pass at once and starts the regular loop.
  void Activate(KoMonetizationEventHandler& monetization, KoBehaviorEventHandler& behavior,
                KoAdSDKInternalEventHandler& adSDK, double now);
  void Update(double now);
  void OnApplicationPause(bool paused);

 private:
  // One send pass in progress: the next channel to submit and when.
  struct Pass {
    int step = 3;  // 3 = not running
    double nextStepTime = 0;
    bool Running() const { return step < 3; }
  };
  // Runs the steps of the pass that are due; true when it just finished.
  bool Advance(Pass& pass, double now);
  void StartPass(Pass& pass, double now);

  KoMonetizationEventHandler* mMonetization = nullptr;
  KoBehaviorEventHandler* mBehavior = nullptr;
  KoAdSDKInternalEventHandler* mAdSDK = nullptr;
  bool mEnterBackgroundBefore = false;
  Pass mFirstPass;
  Pass mLoopPass;
  double mLoopWaitUntil = 0;
};

}  // namespace game::KoEventSystem
