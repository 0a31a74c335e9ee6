/*
 * Takes a dialog from creation to its closed event. Creation either plays the scale-in or logs at
 * once that the dialog is shown; Close sets the closed flag, then reaches UnregisterClose directly
 * or when the scale-out completes. Both animations scale the transform that AnimTarget finds, and
 * without one they go straight to their end step.
 */
#include "game/ui/DialogBase.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ObjectTweens.h"

namespace game {

engine::Transform* DialogBase::AnimTarget() {
  if (!_animTarget) {
    // A found child is kept for later calls; while none is found, each call searches again.
    _animTarget = engine::Transform::Of(sceneObject())->Find("Content");
  }
  return _animTarget.Get();
}

namespace {
// Where a player can use the dialog: its open animation has ended. Tests of the running game wait for it.
void LogShown(DialogID id) { engine::Log::Debug(engine::Format("[Dialog] {0} shown", static_cast<int>(id))); }
}  // namespace

void DialogBase::OnCreate() {
  if (_playOpenAnim) {
    OnPlayEnterAnim();
  } else {
    LogShown(_dialogId);
  }
}

void DialogBase::OnPlayEnterAnim() {
  engine::Transform* target = AnimTarget();
  if (target == nullptr) {
    LogShown(_dialogId);
    return;
  }
  target->SetLocalScale({0.01f, 0.01f, 1.0f});
  // Read before the tween starts, so a handler added during the animation to an empty event is not
  // called.
  const bool notify = !OnEnterAnimPlayFinished.Empty();
  engine::Ref<DialogBase> self(this);
  engine::ObjectTweens::Scale(*target, engine::Vector3(1, 1, 1), WINDOW_OPEN_ANIMATION_DURATION)
      .SetEase(engine::Ease::OutBack)
      .SetAutoKill(true)
      .OnComplete([self, notify] {
        if (self) {
          LogShown(self->DialogId());
        }
        if (notify && self) {
          self->OnEnterAnimPlayFinished.Invoke(*self);
        }
      });
}

void DialogBase::OnPlayExitAnim() {
  engine::Transform* target = AnimTarget();
  if (target == nullptr) {
    UnregisterClose();
    return;
  }
  engine::Ref<DialogBase> self(this);
  engine::ObjectTweens::Scale(*target, engine::Vector3(0, 0, 0), WINDOW_CLOSE_ANIMATION_DURATION)
      .SetEase(engine::Ease::InBack)
      .SetAutoKill(true)
      .OnComplete([self] {
        if (self) {
          self->UnregisterClose();
        }
      });
}

void DialogBase::Close() {
  if (_isClosed) {
    return;
  }
  // Set before the scale-out, so a second Close while it plays returns early.
  _isClosed = true;
  if (_playCloseAnim) {
    OnPlayExitAnim();
  } else {
    UnregisterClose();
  }
}

void DialogBase::UnregisterClose() {
  // The virtual call comes first, so overrides and handlers run before the handlers are removed.
  OnClosed(*this);
  onClosed.Clear();
}

void DialogBase::OnClosed(DialogBase& dialog) { onClosed.Invoke(dialog); }

}  // namespace game
