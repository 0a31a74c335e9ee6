#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/FeedbackChannel.h"

namespace game {

// One message of the feedback list, the player's own or a reply. Its text shows as plain text,
// whatever markup came with it; the error mark shows a message that failed to send, and an own
// message still sending follows the reply to it.
class FeedbackMsgItem : public engine::Component {
 public:
  // The row templates: the player's own message and a reply.
  static constexpr const char* SelfRowPath = "Prefabs/Feedback/SelfFeedbackItem";
  static constexpr const char* OtherRowPath = "Prefabs/Feedback/OtherFeedbackItem";

  engine::Ref<engine::Text> _messageText;
  engine::Ref<engine::SceneObject> _errorMark;

  void SetRecord(FeedbackChannel::Record record) { _record = std::move(record); }
  const FeedbackChannel::Record& Record() const { return _record; }

  // Registers both row templates.
  static void RegisterTemplates();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowStatus();

  FeedbackChannel::Record _record;
  FeedbackChannel* _subscribedTo = nullptr;
  engine::Event<const FeedbackChannel::Record&>::Token _responseToken = 0;
};

}  // namespace game
