#pragma once

#include <cstddef>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/screens/settings/FeedbackChannel.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScrollViewAutoScroll.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The feedback dialog: the player's messages and the replies as a chat, and a field to write a
// new one. Opened without a ready callback, it fills itself when first shown. A message is cut
// to MaxMessageLength characters before it goes out.
class FeedbackDialog : public DialogBase {
 public:
  static constexpr std::size_t MaxMessageLength = 500;

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _sendBtn;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::SceneObject> _emptyObject;  // shown while there are no messages
  engine::Ref<engine::SceneObject> _content;      // the rows' parent
  engine::Ref<ScrollViewAutoScroll> _scrollView;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;

 private:
  void OnSendBtnClicked();
  void AddRow(const FeedbackChannel::Record& record);
  void ScrollToEnd();
};

}  // namespace game
