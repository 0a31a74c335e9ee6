#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/DialogBase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonPro;

// Asks before leaving the event town; confirming starts the switch to the main town, which
// then closes every dialog.
class BackToMainDialog : public DialogBase {
 public:
  static constexpr const char* Content = "Go back to the main town? The event town keeps its businesses until the event ends.";

  engine::Ref<UIButtonPro> _cancelBtn;
  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<engine::Text> _content;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
};

}  // namespace game
