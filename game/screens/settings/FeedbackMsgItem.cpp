/*
 * Shows one feedback record as a chat row and builds the two row templates, one for the player's
 * messages and one for replies. OnStart fills in the text and status; a message still being sent
 * also listens for its response until the row is destroyed.
 */
#include "game/screens/settings/FeedbackMsgItem.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/RichTextUtil.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void FeedbackMsgItem::OnStart() {
  if (!_record) {
    return;
  }
  if (_messageText) {
    // Tags in a message must appear as typed characters, not change the row's formatting.
    _messageText->richText = false;
    _messageText->text = RichTextUtil::PlainText(_record->message);
  }
  ShowStatus();
  FeedbackChannel* channel = FeedbackChannel::Current();
  // Only the player's own message that is still sending awaits an answer, so other rows need no
  // subscription.
  if (channel != nullptr && _record->message_type == FeedbackConstant::MSG_TYPE_FEEDBACK &&
      _record->record_status == FeedbackConstant::RECORD_STATUS_SENDING) {
    _subscribedTo = channel;
    _responseToken = channel->OnFeedbackResponse.Add([this](const FeedbackChannel::Record& answered) {
      // The event reports every answered record. Comparing the shared pointers picks out this
      // row's, whose status has been updated by then.
      if (answered == _record) {
        ShowStatus();
      }
    });
  }
}

void FeedbackMsgItem::OnDestroy() {
  // The stored channel may have been replaced since, so its pointer is compared first and used
  // only while it is still the installed one.
  if (_subscribedTo != nullptr && _subscribedTo == FeedbackChannel::Current()) {
    _subscribedTo->OnFeedbackResponse.Remove(_responseToken);
  }
  _subscribedTo = nullptr;
}

void FeedbackMsgItem::ShowStatus() {
  if (_errorMark && _record) {
    // Sending and succeeded messages both hide the mark.
    _errorMark->SetActive(_record->record_status == FeedbackConstant::RECORD_STATUS_FAILED);
  }
}

namespace {

constexpr engine::Color SelfBubbleColor{0.55f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color OtherBubbleColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color ErrorColor{0.85f, 0.2f, 0.2f, 1.0f};

void BuildRow(engine::SceneObject& root, bool own) {
  engine::RectTransform::Of(root)->sizeDelta = {800, 140};
  engine::Ref<FeedbackMsgItem> item = root.AddComponent<FeedbackMsgItem>();
  // The player's bubble sits 60 to the right and spans -260 to 380, which leaves room for the
  // error mark at -355 to -305.
  engine::Ref<engine::SceneObject> bubble = ViewBuilder::Child(root, "Bubble", {own ? 60.0f : -60.0f, 0}, {640, 120});
  bubble->AddComponent<engine::Image>()->color = own ? SelfBubbleColor : OtherBubbleColor;
  item->_messageText = ViewBuilder::Label(*bubble, "Message", {0, 0}, {600, 100}, 34, ViewBuilder::InkColor);
  item->_errorMark = ViewBuilder::Child(root, "ErrorMark", {-330, 0}, {50, 50});
  item->_errorMark->AddComponent<engine::Image>()->color = ErrorColor;
  item->_errorMark->SetActive(false);
}

}  // namespace

// Must run before FeedbackDialog adds its first row, as AddRow instantiates these two paths.
void FeedbackMsgItem::RegisterTemplates() {
  engine::Templates::Register(SelfRowPath, [](engine::SceneObject& root) { BuildRow(root, true); });
  engine::Templates::Register(OtherRowPath, [](engine::SceneObject& root) { BuildRow(root, false); });
}

}  // namespace game
