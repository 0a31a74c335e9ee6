#include "game/debug/ConsoleView.h"

#include "engine/scene/SceneObject.h"
#include "game/debug/ConsoleService.h"

namespace game {

void ConsoleView::OnCreate() {
  if (engine::Ref<engine::Text> label = Label()) {
    label->sceneObject().SetActive(true);
  }
}

engine::Ref<engine::Text> ConsoleView::Label() {
  if (!ConsoleItem) {
    ConsoleItem = sceneObject().GetComponentInChildren<engine::Text>(true);
  }
  return ConsoleItem;
}

void ConsoleView::UpdateView(const std::string& text) {
  if (engine::Ref<engine::Text> label = Label()) {
    label->text = text;
  }
}

void ConsoleView::Clear() { ConsoleService::FinishLog(); }

}  // namespace game
