#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/ui/DialogID.h"

namespace game {

// The base of every dialog: its id, the scale-in when it is created, the scale-out before its
// close finishes, and the closed event. The screen manager opens, places and destroys it.
class DialogBase : public engine::Component {
 public:
  using OnClosedDelegate = engine::Event<DialogBase&>;

  static constexpr float WINDOW_OPEN_ANIMATION_DURATION = 0.2f;
  static constexpr float WINDOW_CLOSE_ANIMATION_DURATION = 0.15f;

  // Set by the dialog's template.
  DialogID _dialogId = DialogID_Invaild;
  bool _playOpenAnim = true;
  bool _playCloseAnim = true;
  // What the animations scale; without one, the child named "Content".
  engine::Ref<engine::Transform> _animTarget;

  DialogID DialogId() const { return _dialogId; }
  bool IsClosed() const { return _isClosed; }

  // Starts the close; a dialog closes once, so later calls do nothing.
  void Close();

  // Raised when the open animation ends, if it had subscribers when it began.
  engine::Event<DialogBase&> OnEnterAnimPlayFinished;
  // Raised when the close has finished; every handler is removed afterwards.
  OnClosedDelegate onClosed;

 protected:
  // The creation step: the open animation, unless the template turned it off.
  void OnCreate() override;

  // Raises onClosed; subclasses add their own steps around the base call.
  virtual void OnClosed(DialogBase& dialog);
  virtual void OnPlayEnterAnim();
  virtual void OnPlayExitAnim();

  // Set at the close and never cleared, so late replies can tell.
  bool _isClosed = false;

 private:
  engine::Transform* AnimTarget();
  void UnregisterClose();
};

}  // namespace game
