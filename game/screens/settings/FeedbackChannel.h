#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/online/backend/FeedbackAPI.h"

namespace game {

// What the feedback dialog asks of the feedback service: its records, sending a message and
// the reply to one. The start-up installs the service's; none leaves the dialog empty and its
// send button doing nothing.
class FeedbackChannel {
 public:
  using Record = std::shared_ptr<FeedbackRecord>;
  virtual ~FeedbackChannel() = default;

  // Whether a reply came that the player has not seen.
  virtual bool HasRedPoint() = 0;
  virtual void ClearRedPoint() = 0;
  virtual std::vector<Record> FeedbackRecords() = 0;
  // Stores a new record with status "sending" and sends it.
  virtual Record FeedbackMessage(const std::string& text) = 0;
  // Raised with a sent record once the backend answered (its status now "succeed" or "failed").
  engine::Event<const Record&> OnFeedbackResponse;

  static FeedbackChannel* Current();
  static void Install(FeedbackChannel* channel);
};

}  // namespace game
