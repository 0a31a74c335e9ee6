#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The debug scene's hidden button: every tap before the 11th counts twice, the 11th shows the
// button and opens the GM console, and each later tap closes or opens it again. At start it
// hides itself and the console and shows the tracking console while event logging is on.
class GMButton : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Debug/GMButton";
  static constexpr int LIMIT_CLICK_TIMES = 20;

  engine::Ref<engine::SceneObject> CommandEnterDialog;
  engine::Ref<UIButtonPro> _button;
  engine::Ref<engine::Text> _label;

  void ShowButton(bool show);
  void OnClickDebugButton();
  int ClickTimes() const { return cliktimes; }

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;

 private:
  int cliktimes = 0;
};

}  // namespace game
