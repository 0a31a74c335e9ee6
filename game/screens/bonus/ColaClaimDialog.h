#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

// The cola a video or an offer pays, credited only when the player confirms it.
class ColaClaimDialog : public DialogBase {
 public:
  static constexpr const char* ColaFormat = "<sprite=4>x{0}";

  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _messageTMP;

  // The confirm button runs the action, when there is one, and closes the dialog; a second
  // press credits nothing.
  void Setup(int colaCount, std::function<void()> onConfirm);

  static void BuildTemplate(engine::SceneObject& root);
};

}  // namespace game
