#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/online/backend/FeedbackAPI.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// The player's messages to the makers and their replies, kept on this device only: new messages
// are sent to the backend, replies are fetched when the backend reports unread ones, and the red
// point tells the settings button about them. Main thread only.
class FeedbackService : public Singleton<FeedbackService> {
 public:
  static constexpr const char* FEEDBACK_MAIL_RECORDS_SAVE_KEY = "key_feedback_mail_records";
  static constexpr const char* FEEDBACK_RED_POINT_SAVE_KEY = "key_feedback_red_point";
  // Where a stored list that cannot be read is kept aside, so nobody's words are lost.
  static constexpr const char* FEEDBACK_MAIL_RECORDS_UNREADABLE_KEY = "key_feedback_mail_records_unreadable";

  FeedbackService();

  // One frame after the services start: the stored list, then the backend's unread replies.
  void Init();
  // Stores and sends a new message; its record turns "succeed" or "failed" when the reply comes.
  std::shared_ptr<const FeedbackRecord> FeedbackMessage(const std::string& text);
  // In the order of arrival.
  const std::vector<std::shared_ptr<FeedbackRecord>>& FeedbackRecords() const { return _feedbackRecords; }
  bool HasRedPoint();
  void ClearRedPoint();

  // A message's sending finished.
  engine::Event<const FeedbackRecord&> OnFeedbackResponse;

  // The store in use; the game's default store unless a test sets another.
  void SetStore(engine::KeyValueStore* store) { _store = store; }

 private:
  engine::KeyValueStore& Store();
  void LoadStoredRecords();
  void MergeReplies(const std::vector<FeedbackRecord>& fetched);
  void SaveRecords();
  bool IsKnownReply(std::int64_t timestamp) const;

  std::vector<std::shared_ptr<FeedbackRecord>> _feedbackRecords;
  std::vector<std::shared_ptr<FeedbackRecord>> _cachedReplyRecords;
  engine::KeyValueStore* _store = nullptr;
  // Backend replies after a reset in tests find no service.
  std::shared_ptr<FeedbackService*> _self;
};

}  // namespace game
