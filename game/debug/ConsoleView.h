#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

// The on-screen tracking console of the debug scene: one label with the console text.
class ConsoleView : public engine::Component {
 public:
  // The root's name is the key the console service finds the view by.
  static constexpr const char* TemplatePath = "Prefabs/Debug/consoleView";

  void UpdateView(const std::string& text);
  // The view's clear button: the text so far goes to its file and the console starts over.
  void Clear();

  // The label; the first text among the view's children when not set.
  engine::Ref<engine::Text> ConsoleItem;

  // A see-through panel over the screen with the text and a clear button in its top-right corner.
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Text> Label();
};

}  // namespace game
