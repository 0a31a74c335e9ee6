#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "game/ui/UIButtonPro.h"

namespace game::GMCommand {

// The GM console's panel in the debug scene: a line typed into the field runs as a GM command
// at the confirm button or the submit key, and each command that was found adds its reply to
// the history, newest on top. At its first start it runs "status".
class GMCommandInputDialog : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Debug/GMCommandInputDialog";

  // Found among the children at start when not set.
  engine::Ref<engine::InputField> _commandInput;
  engine::Ref<UIButtonPro> _commandConfirm;
  // The history rows' parent.
  engine::Ref<engine::SceneObject> CommandRoot;

  void InvokeGMCommand();

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;

 private:
  bool isFirstEnter = true;
};

}  // namespace game::GMCommand
