/*
 * Keeps the player's feedback messages and the replies to them in one list, mirrored as JSON text
 * in the key-value store. Init loads the stored list and then asks the backend for unread replies,
 * which are merged in by timestamp. FeedbackMessage adds a record, saves it and sends it, and the
 * answer settles its status. Each change made after loading rewrites the whole stored list, while
 * the red point has its own key and is cleared separately.
 */
#include "game/services/feedback/FeedbackService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/FormatUtils.h"
#include "game/online/backend/Client.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/NetworkError.h"
#include "game/core/WhileAlive.h"

namespace game {

FeedbackService::FeedbackService() : _self(std::make_shared<FeedbackService*>(this)) {}

engine::KeyValueStore& FeedbackService::Store() { return _store ? *_store : engine::KeyValueStore::Default(); }

void FeedbackService::Init() {
  // Must come before the request: MergeReplies compares fetched replies with the loaded ones, and
  // loading afterwards would clear what was merged.
  LoadStoredRecords();
  Client::FeedbackRefreshRecord(WhileAlive(_self,
                                           [](FeedbackService& service, const FeedbackRefreshRecordOutput& output) {
                                             if (!output.red_point) {
                                               return;
                                             }
                                             // Stored before the replies are fetched, so the red
                                             // point stays even if that second request fails. It
                                             // remains set until ClearRedPoint.
                                             service.Store().SetInt(FEEDBACK_RED_POINT_SAVE_KEY, 1);
                                             service.Store().Flush();
                                             Client::FeedbackAllRecord(
                                                 WhileAlive(service._self,
                                                            [](FeedbackService& again,
                                                               const FeedbackAllRecordOutput& all) {
                                                              again.MergeReplies(all.all_record);
                                                            }),
                                                 nullptr);
                                           }),
                                nullptr);
}

void FeedbackService::LoadStoredRecords() {
  const std::string text = Store().GetString(FEEDBACK_MAIL_RECORDS_SAVE_KEY);
  if (text.empty()) {
    return;
  }
  std::vector<FeedbackRecord> stored;
  if (!engine::json::FromText(text, stored)) {
    engine::Log::Warning("[FeedbackService] the stored feedback list cannot be read; it is kept aside");
    // The text is copied to the other key before the main one is overwritten. The "[]" reads as an
    // empty list at the next start, so the same text is not reported again.
    Store().SetString(FEEDBACK_MAIL_RECORDS_UNREADABLE_KEY, text);
    Store().SetString(FEEDBACK_MAIL_RECORDS_SAVE_KEY, "[]");
    Store().Flush();
    return;
  }
  // Both lists are rebuilt from the store, so loading twice does not double the entries.
  _feedbackRecords.clear();
  _cachedReplyRecords.clear();
  // A status changed here is not saved at once. If the run ends before the next SaveRecords, the
  // stored record still says sending and is turned to failed again at the next load.
  for (FeedbackRecord& record : stored) {
    auto shared = std::make_shared<FeedbackRecord>(std::move(record));
    if (shared->message_type == FeedbackConstant::MSG_TYPE_REPLY) {
      _cachedReplyRecords.push_back(shared);
    } else if (shared->record_status == FeedbackConstant::RECORD_STATUS_SENDING) {
      // Its sending was cut off by the end of the last run.
      shared->record_status = FeedbackConstant::RECORD_STATUS_FAILED;
    }
    _feedbackRecords.push_back(std::move(shared));
  }
}

// A reply is recognised by its timestamp alone; its text is not compared.
bool FeedbackService::IsKnownReply(std::int64_t timestamp) const {
  return std::any_of(_cachedReplyRecords.begin(), _cachedReplyRecords.end(),
                     [timestamp](const auto& reply) { return reply->timestamp == timestamp; });
}

void FeedbackService::MergeReplies(const std::vector<FeedbackRecord>& fetched) {
  bool added = false;
  for (const FeedbackRecord& record : fetched) {
    // Skipping everything but replies keeps the player's own messages from being listed again.
    // Accepted replies join the cache inside the loop, so a timestamp repeated within one fetch is
    // also dropped.
    if (record.message_type != FeedbackConstant::MSG_TYPE_REPLY || IsKnownReply(record.timestamp)) {
      continue;
    }
    auto reply = std::make_shared<FeedbackRecord>(record);
    reply->record_status = FeedbackConstant::RECORD_STATUS_SUCCEED;
    _cachedReplyRecords.push_back(reply);
    _feedbackRecords.push_back(std::move(reply));
    added = true;
  }
  if (added) {
    SaveRecords();
  }
}

std::shared_ptr<const FeedbackRecord> FeedbackService::FeedbackMessage(const std::string& text) {
  auto record = std::make_shared<FeedbackRecord>();
  record->message = text;
  record->timestamp = FormatUtils::GetTimestamp();
  record->message_type = FeedbackConstant::MSG_TYPE_FEEDBACK;
  record->record_status = FeedbackConstant::RECORD_STATUS_SENDING;
  _feedbackRecords.push_back(record);
  // Saved before the request goes out, so a message whose sending is cut off is still listed at
  // the next start, as failed.
  SaveRecords();
  // Holds the record by shared pointer, so it outlives any change to the list. Listeners run
  // before the save but already see the final status.
  const auto finish = [record](FeedbackService& service, const char* status) {
    record->record_status = status;
    service.OnFeedbackResponse.Invoke(*record);
    service.SaveRecords();
  };
  Client::FeedbackMessage(
      LumoDeviceCommonInfoFetcher::DeviceModel(), text,
      WhileAlive(_self,
                 [finish](FeedbackService& service, const FeedbackMessageOutput& output) {
                   // An answer with any other state counts as failed, just like a network error.
                   finish(service, output.state == FeedbackConstant::FEEBACK_MSG_SUCCEED
                                       ? FeedbackConstant::RECORD_STATUS_SUCCEED
                                       : FeedbackConstant::RECORD_STATUS_FAILED);
                 }),
      WhileAlive(_self, [finish](FeedbackService& service, const NetworkError&) {
        finish(service, FeedbackConstant::RECORD_STATUS_FAILED);
      }));
  // This is the list's own object, not a copy, so the caller sees its status change when the
  // answer arrives.
  return record;
}

void FeedbackService::SaveRecords() {
  std::vector<FeedbackRecord> records;
  records.reserve(_feedbackRecords.size());
  // The records are copied out of their shared pointers, since the stored form is a plain list of
  // values, the same type LoadStoredRecords reads back.
  for (const auto& record : _feedbackRecords) {
    records.push_back(*record);
  }
  Store().SetString(FEEDBACK_MAIL_RECORDS_SAVE_KEY, engine::json::ToText(records));
  Store().Flush();
}

bool FeedbackService::HasRedPoint() { return Store().GetInt(FEEDBACK_RED_POINT_SAVE_KEY) == 1; }

void FeedbackService::ClearRedPoint() {
  Store().SetInt(FEEDBACK_RED_POINT_SAVE_KEY, 0);
  Store().Flush();
}

}  // namespace game
