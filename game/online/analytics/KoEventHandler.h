#pragma once

#include <memory>

#include "game/online/analytics/KoEventsSendController.h"

namespace game::KoEventSystem {

// What the three channel handlers share: the channel's controller and its send triggers.
template <class T>
class KoEventHandler {
 public:
  KoEventHandler(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender, int triggerCount)
      : mTracker(tracker), mSenderController(tracker, std::move(sender), triggerCount) {}

  int Events_Sending_Trigger_Count() const { return mSenderController.EventSendingTriggerCount; }
  void ConfigSendingInterval(int count) { mSenderController.EventSendingTriggerCount = count; }
  // The regular pass: sends what is queued without storing it.
  void SubmitRecords() { mSenderController.SendCurrentEvents(false); }
  // Going to the background: stores the queue, then sends it.
  void AppEnterBackground() { mSenderController.SendCurrentEvents(true); }

  KoEventsSendController<T>& SenderController() { return mSenderController; }

 protected:
  void mAddNewRecord(T event) { mSenderController.AddNewRecord(std::move(event)); }

  KoEventTracker& mTracker;

 private:
  KoEventsSendController<T> mSenderController;
};

}  // namespace game::KoEventSystem
