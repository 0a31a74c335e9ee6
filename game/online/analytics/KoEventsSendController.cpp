/*
 * Moves events of one channel from a queue to numbered batches on the way, and back again when a
 * batch fails. Events enter through AddNewRecord or from the store at construction;
 * SendCurrentEvents writes the whole queue as one JSON text and gives it to the sender, whose
 * answer ends in DidCompleteSendingRecords. Several batches can be on the way at once. The
 * back-off state lives in the tracker, so a failure here also holds up the other channels.
 */
#include "game/online/analytics/KoEventsSendController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/RecordText.h"
#include "game/online/analytics/KoAdSDKInternalEventModel.h"
#include "game/online/analytics/KoBehaviorEventModel.h"
#include "game/online/analytics/KoEventTracker.h"
#include "game/online/analytics/KoMonetizationEventModel.h"

namespace game::KoEventSystem {
namespace {

// Follows the event type's name to form the store key. Events saved under one key are not found
// under another, so a change here strands them.
constexpr const char* SavedEventsKeySuffix = "_Local_Saved_Events_Key_V2";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

template <class T>
KoEventsSendController<T>::KoEventsSendController(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender,
                                                  int triggerCount)
    : EventSendingTriggerCount(triggerCount),
      mTracker(tracker),
      mLocalSavedEventsKey(std::string(T::TypeName) + SavedEventsKeySuffix),
      mEventsSender(std::move(sender)) {
  const std::string saved = mTracker.Host().store->GetString(mLocalSavedEventsKey);
  if (saved.empty()) {
    return;
  }
  KoEventBatchedEventsModel<T> loaded;
  // Parsed into a local model, so a text that fails halfway leaves nothing in the queue.
  if (!engine::json::FromText(saved, loaded)) {
    engine::Log::Warning("【KoEvent】:unreadable saved events under " + mLocalSavedEventsKey + ", starting empty");
    return;
  }
  mQueuedEvents = std::move(loaded.events);
  mHasSavedEvents = !mQueuedEvents.empty();
}

template <class T>
std::size_t KoEventsSendController<T>::EventsInSendingCount() const {
  std::size_t count = 0;
  for (const auto& [batch, events] : mEventsInSending) {
    count += events.size();
  }
  return count;
}

template <class T>
void KoEventsSendController<T>::AddNewRecord(T event) {
  event.custom_local_event_id = ++mLastCustomLocalEventId;
  event.time = KoEventBaseData::FormatTime(KoEventTracker::UtcNow());
  event.milisecs_in_session = mTracker.MiliSecondsSinceSession();
  mQueuedEvents.push_back(std::move(event));
  // At least, not exactly: offline or during a back-off the queue grows past the count, and each
  // further record tries again. With a count of 10 the tenth record makes the first attempt.
  if (static_cast<int>(mQueuedEvents.size()) >= EventSendingTriggerCount) {
    SendCurrentEvents(false);
  }
}

template <class T>
void KoEventsSendController<T>::SavePendingEvents() {
  KoEventBatchedEventsModel<T> pending;
  // Batches come in ascending number, then the queue: 3 events on the way and 2 queued are stored
  // as 5.
  for (const auto& [batch, events] : mEventsInSending) {
    pending.events.insert(pending.events.end(), events.begin(), events.end());
  }
  pending.events.insert(pending.events.end(), mQueuedEvents.begin(), mQueuedEvents.end());
  engine::KeyValueStore& store = *mTracker.Host().store;
  if (pending.events.empty()) {
    store.Delete(mLocalSavedEventsKey);
    mHasSavedEvents = false;
  } else {
    store.SetString(mLocalSavedEventsKey, engine::json::ToRecordText(pending));
    mHasSavedEvents = true;
  }
  store.Flush();
}

template <class T>
void KoEventsSendController<T>::SendCurrentEvents(bool saveBeforeSending) {
  // Batches on the way are stored too: the app may never come back to hear their answer.
  if (saveBeforeSending && !(mQueuedEvents.empty() && mEventsInSending.empty())) {
    // Saving precedes the network and back-off checks, so events are stored even when nothing can
    // be sent.
    SavePendingEvents();
  }
  if (mQueuedEvents.empty()) {
    return;
  }
  const KoEventHost& host = mTracker.Host();
  if (!host.isInternetReachable() || !mTracker.RetryController().CanSendEvents(KoEventTracker::UnscaledTime())) {
    return;
  }
  // Must run before the queue is moved into the batch map, since it writes the events straight
  // from mQueuedEvents.
  WriteBatch();
  const std::uint64_t batch = ++mLastBatch;
  mEventsInSending.emplace(batch, std::move(mQueuedEvents));
  mQueuedEvents.clear();
  // The batch is already in the map, so an answer given during this call finds it. The sender gets
  // a reference to mSendBuffer, which the next batch overwrites, so it must copy the text if it
  // needs it later. The weak pointer is tested before any member is touched.
  mEventsSender->SendEventsData(mSendBuffer, [this, alive = std::weak_ptr<int>(mAlive), batch](bool success) {
    if (alive.expired()) {
      return;
    }
    mTracker.RetryController().EventsSendingComplete(success, KoEventTracker::UnscaledTime());
    DidCompleteSendingRecords(batch, success);
  });
}

template <class T>
void KoEventsSendController<T>::WriteBatch() {
  // mHeadRevision starts at the largest value while the tracker counts from 0, so the first batch
  // builds the head.
  if (mHeadRevision != mTracker.CommonDataRevision()) {
    mHeadRevision = mTracker.CommonDataRevision();
    KoEventBaseData head;
    if (const KoEventBaseData* common = mTracker.CommonData()) {
      // Works on a copy, so lowering "Android" to "android" and filling in country leave the
      // tracker's data as it was.
      head = *common;
      head.platform = Lower(common->platform);
      head.country = common->country_code;
    }
    mHeadText = "{";
    engine::json::RecordTextWriter writer(mHeadText);
    head.InstallFields(writer);
  }
  // The buffer keeps its capacity from batch to batch.
  mSendBuffer.assign(mHeadText);
  mSendBuffer += ",\"time\":";
  engine::json::AppendText(mSendBuffer, KoEventBaseData::FormatTime(KoEventTracker::UtcNow()));
  mSendBuffer += ",\"events\":";
  engine::json::AppendText(mSendBuffer, mQueuedEvents);
  mSendBuffer += '}';
}

template <class T>
void KoEventsSendController<T>::DidCompleteSendingRecords(std::uint64_t batch, bool success) {
  const auto it = mEventsInSending.find(batch);
  if (it == mEventsInSending.end()) {
    // An unknown or already settled batch is ignored, so a repeated answer cannot queue its events
    // twice.
    return;
  }
  std::vector<T> events = std::move(it->second);
  mEventsInSending.erase(it);
  if (!success) {
    auto& queue = mQueuedEvents;
    // Failed events go behind newer ones and keep their id and time. They leave again with a later
    // send, under a new batch number.
    queue.insert(queue.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    return;
  }
  // The store may still list the acknowledged events; keep only what is not yet delivered.
  if (mHasSavedEvents) {
    // The batch was erased above, so the rewritten list no longer holds its events, and the key is
    // deleted when nothing else is pending.
    SavePendingEvents();
  }
}

// The member templates are defined in this source file, so a new event type needs its own line
// here or it will not link.
template class KoEventsSendController<KoMonetizationEventModel>;
template class KoEventsSendController<KoBehaviorEventModel>;
template class KoEventsSendController<KoAdSDKInternalEventModel>;

}  // namespace game::KoEventSystem
