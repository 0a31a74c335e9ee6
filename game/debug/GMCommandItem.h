#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game::GMCommand {

// One row of the GM console's history: a command's reply, and a button that runs the same line
// again (its new reply is only logged).
class GMCommandItem : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Debug/GMCommandItem";

  engine::Ref<engine::Text> text;
  engine::Ref<UIButtonPro> ConfirmBtn;

  // Shows the reply, the row as tall as it needs.
  void Init(const std::string& commandInput, const std::string& commandResult);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  std::string _commandInput;
};

}  // namespace game::GMCommand
