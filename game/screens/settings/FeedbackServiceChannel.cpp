/*
 * Adapts the game's feedback service to the channel the dialog talks to. Queries and the red dot
 * pass straight through; a record that the service hands over by reference or as const is traded
 * in Find for the shared pointer the service itself keeps. Sent messages and reply events both
 * take that path.
 */
#include "game/screens/settings/FeedbackServiceChannel.h"

#include <algorithm>

#include "game/services/feedback/FeedbackService.h"

namespace game {

FeedbackServiceChannel::FeedbackServiceChannel() {
  _responseToken = FeedbackService::Instance().OnFeedbackResponse.Add([this](const FeedbackRecord& answered) {
    // A reply to a record the service no longer keeps finds nothing and is not passed on.
    if (const Record record = Find(&answered)) {
      OnFeedbackResponse.Invoke(record);
    }
  });
}

// The service a test reset made anew holds no such token, which removes nothing.
FeedbackServiceChannel::~FeedbackServiceChannel() { FeedbackService::Instance().OnFeedbackResponse.Remove(_responseToken); }

bool FeedbackServiceChannel::HasRedPoint() { return FeedbackService::Instance().HasRedPoint(); }

void FeedbackServiceChannel::ClearRedPoint() { FeedbackService::Instance().ClearRedPoint(); }

std::vector<FeedbackChannel::Record> FeedbackServiceChannel::FeedbackRecords() {
  return FeedbackService::Instance().FeedbackRecords();
}

FeedbackChannel::Record FeedbackServiceChannel::FeedbackMessage(const std::string& text) {
  const std::shared_ptr<const FeedbackRecord> sent = FeedbackService::Instance().FeedbackMessage(text);
  return Find(sent.get());
}

FeedbackChannel::Record FeedbackServiceChannel::Find(const FeedbackRecord* record) {
  if (record == nullptr) {
    return nullptr;
  }
  const auto& records = FeedbackService::Instance().FeedbackRecords();
  // Compares addresses, not texts, so two messages with equal text stay distinct; the search
  // starts at the back.
  const auto found = std::find_if(records.rbegin(), records.rend(), [record](const Record& kept) { return kept.get() == record; });
  return found != records.rend() ? *found : nullptr;
}

}  // namespace game
