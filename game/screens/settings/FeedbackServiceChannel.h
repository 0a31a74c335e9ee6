#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/online/backend/FeedbackAPI.h"
#include "game/screens/settings/FeedbackChannel.h"

namespace game {

// The feedback dialog's channel over the game's feedback service: its records as the service
// keeps them, so a reply updates the very record a row shows.
class FeedbackServiceChannel : public FeedbackChannel {
 public:
  FeedbackServiceChannel();
  ~FeedbackServiceChannel() override;
  FeedbackServiceChannel(const FeedbackServiceChannel&) = delete;
  FeedbackServiceChannel& operator=(const FeedbackServiceChannel&) = delete;

  bool HasRedPoint() override;
  void ClearRedPoint() override;
  std::vector<Record> FeedbackRecords() override;
  Record FeedbackMessage(const std::string& text) override;

 private:
  // The service's shared record at that address; none when it no longer keeps it.
  static Record Find(const FeedbackRecord* record);

  engine::Event<const FeedbackRecord&>::Token _responseToken = 0;
};

}  // namespace game
