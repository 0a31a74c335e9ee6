/*
 * Opens the toast through the screen manager and fills it in Setup, which binds the buttons anew
 * and then writes the texts. The button handlers hold a checked Ref, since the toast may be gone
 * when they run.
 */
#include "game/ui/ToastDialog.h"

#include "game/ui/ScreenManager.h"

namespace game {

ToastDialog* ToastDialog::ShowToast(const std::string& title, const std::string& msg, const std::string& buttonStr,
                                    bool hideClose, ConfirmAction onConfirm) {
  // The lambda captures the arguments by reference and moves onConfirm out, so it must run once
  // and before ShowToast returns.
  return ScreenManager::Instance().ShowDialogSync<ToastDialog>(
      DialogID_ToastDialog, false, false,
      [&](ToastDialog& toast) { toast.Setup(title, msg, buttonStr, hideClose, std::move(onConfirm)); });
}

void ToastDialog::Setup(const std::string& title, const std::string& msg, const std::string& buttonStr, bool hideClose,
                        ConfirmAction onConfirm) {
  engine::Ref<ToastDialog> self(this);
  // A toast kept in its scene (the loading screen's) is open again once set up again.
  if (_isClosed) {
    _isClosed = false;
    OnPlayEnterAnim();
  }
  if (_closeBtn) {
    // The old binding goes first, or a second Setup would leave two. With hideClose the token
    // stays 0 and nothing is bound.
    _closeBtn->onClick.Remove(_closeToken);
    _closeToken = 0;
    _closeBtn->sceneObject().SetActive(!hideClose);
    if (!hideClose) {
      _closeToken = _closeBtn->onClick.Add([self] {
        if (self) {
          self->Close();
        }
      });
    }
  }
  _onConfirm = std::move(onConfirm);
  if (_confirmBtn) {
    _confirmBtn->onClick.Remove(_confirmToken);
    _confirmToken = _confirmBtn->onClick.Add([self] {
      if (!self) {
        return;
      }
      if (self->_onConfirm) {
        // A copy: the action may set the toast up again.
        ConfirmAction action = self->_onConfirm;
        action();
      }
      // The action may have destroyed the toast, so the Ref is checked again.
      if (self) {
        self->Close();
      }
    });
  }
  if (_titleText) {
    _titleText->text = title;
  }
  if (_buttonText) {
    _buttonText->text = buttonStr;
  }
  if (_messageText) {
    _messageText->text = msg;
  }
}

}  // namespace game
