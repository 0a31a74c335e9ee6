#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/online/analytics/KoEventBatchedEventsModel.h"
#include "game/online/analytics/KoEventsSender.h"

namespace game::KoEventSystem {

class KoEventTracker;

// One channel's queue: numbers and stamps events, sends them in batches, puts a failed batch
// back, and keeps the queue in the device store across launches. Events read from the store
// stay stored until a batch that carried them is acknowledged.
template <class T>
class KoEventsSendController {
 public:
  KoEventsSendController(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender, int triggerCount);

  void AddNewRecord(T event);
  void SendCurrentEvents(bool saveBeforeSending);

  int EventSendingTriggerCount;
  const std::vector<T>& QueuedEvents() const { return mQueuedEvents; }
  std::size_t EventsInSendingCount() const;

 private:
  void DidCompleteSendingRecords(std::uint64_t batch, bool success);
  // Stores the queue and the batches on the way, or deletes the key when there are none.
  void SavePendingEvents();
  // The batch text into mSendBuffer: the common head as the batch record writes it, kept
  // from batch to batch until the common data changes, then the time and the queued events.
  void WriteBatch();

  KoEventTracker& mTracker;
  std::string mLocalSavedEventsKey;
  std::vector<T> mQueuedEvents;
  std::int32_t mLastCustomLocalEventId = 0;
  std::shared_ptr<KoEventsSender> mEventsSender;
  // Batches on the way by their own number: event ids restart every launch, so ids of
  // stored events can repeat those of new ones.
  std::map<std::uint64_t, std::vector<T>> mEventsInSending;
  std::uint64_t mLastBatch = 0;
  bool mHasSavedEvents = false;
  std::string mSendBuffer;
  std::string mHeadText;  // "{" and the install fields of the head
  std::uint64_t mHeadRevision = ~std::uint64_t{0};
  // Completions that arrive after the controller is gone are dropped.
  std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

}  // namespace game::KoEventSystem
