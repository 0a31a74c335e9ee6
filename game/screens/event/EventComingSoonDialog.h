#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/DialogBase.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonPro;

// Tells of the announced event; its text is the event's own description when there is one.
class EventComingSoonDialog : public DialogBase {
 public:
  engine::Ref<UIButtonPro> _closeButton;
  engine::Ref<UIButtonPro> _okButton;
  engine::Ref<engine::Text> _eventDesc;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
};

}  // namespace game
