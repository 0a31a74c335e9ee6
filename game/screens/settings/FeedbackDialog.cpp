/*
 * Fills the feedback chat from the channel's records and sends new messages through it. On start
 * it wires the buttons and adds a row per record; a sent message comes back as a record and takes
 * the same path through AddRow. After adding rows the list is scrolled to its end.
 */
#include "game/screens/settings/FeedbackDialog.h"

#include "engine/templates/Templates.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/settings/FeedbackMsgItem.h"

namespace game {

void FeedbackDialog::OnStart() {
  FeedbackChannel* channel = FeedbackChannel::Current();
  if (channel != nullptr) {
    // Opening the dialog lists the replies, so the mark for unseen ones goes now.
    channel->ClearRedPoint();
  }
  if (_closeBtn) {
    _closeBtn->onClick.Add([this] { Close(); });
  }
  if (_sendBtn) {
    _sendBtn->onClick.Add([this] { OnSendBtnClicked(); });
  }
  if (_inputField) {
    _inputField->SetCharacterLimit(MaxMessageLength);
  }
  // Without a channel the list is empty, so the dialog shows its empty notice.
  const std::vector<FeedbackChannel::Record> records = channel != nullptr ? channel->FeedbackRecords() : std::vector<FeedbackChannel::Record>{};
  if (_emptyObject) {
    _emptyObject->SetActive(records.empty());
  }
  if (records.empty()) {
    return;
  }
  for (const FeedbackChannel::Record& record : records) {
    AddRow(record);
  }
  ScrollToEnd();
}

void FeedbackDialog::OnSendBtnClicked() {
  FeedbackChannel* channel = FeedbackChannel::Current();
  if (!_inputField || _inputField->text().empty() || channel == nullptr) {
    return;
  }
  if (_emptyObject) {
    _emptyObject->SetActive(false);
  }
  // The field keeps its text to MaxMessageLength characters.
  AddRow(channel->FeedbackMessage(_inputField->text()));
  // Cleared only after the message is handed over, because the text is read from the field itself.
  _inputField->SetText("");
  ScrollToEnd();
}

void FeedbackDialog::AddRow(const FeedbackChannel::Record& record) {
  if (!record || !_content) {
    return;
  }
  const bool own = record->message_type == FeedbackConstant::MSG_TYPE_FEEDBACK;
  engine::Ref<engine::SceneObject> row =
      engine::Templates::Instantiate(own ? FeedbackMsgItem::SelfRowPath : FeedbackMsgItem::OtherRowPath, _content);
  if (!row) {
    return;
  }
  engine::Transform::Of(*row)->SetLocalScale({1, 1, 1});
  if (engine::Ref<FeedbackMsgItem> item = row->GetComponent<FeedbackMsgItem>()) {
    // The row reads its record in its own OnStart and shows nothing without one, so the record
    // must be set before that runs.
    item->SetRecord(record);
  }
}

void FeedbackDialog::ScrollToEnd() {
  if (_content) {
    if (engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(*_content)) {
      // New rows change the list's height. The layout is rebuilt at once so that the scroll below
      // goes to the new bottom, not the old one.
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
  if (_scrollView) {
    _scrollView->ReScrollViewToBottomImmediately();
  }
}

}  // namespace game
