#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The generic message dialog: a title, a message, a confirm button and a close button.
class ToastDialog : public DialogBase {
 public:
  using ConfirmAction = std::function<void()>;

  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::Text> _messageText;

  // Opens a toast (no overlay, not full screen) and sets it up; none without a screen manager
  // template.
  static ToastDialog* ShowToast(const std::string& title, const std::string& msg, const std::string& buttonStr,
                                bool hideClose = false, ConfirmAction onConfirm = {});

  // May run again on the same toast: each button keeps one binding, and confirm runs the
  // latest action once, then closes the toast.
  void Setup(const std::string& title, const std::string& msg, const std::string& buttonStr, bool hideClose,
             ConfirmAction onConfirm);

 private:
  ConfirmAction _onConfirm;
  engine::Event<>::Token _closeToken = 0;
  engine::Event<>::Token _confirmToken = 0;
};

}  // namespace game
