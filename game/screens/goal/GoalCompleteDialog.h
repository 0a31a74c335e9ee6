#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

class GoalSubItem;

// Shows a finished goal's reward; its confirm button runs the claim.
class GoalCompleteDialog : public DialogBase {
 public:
  engine::Ref<UIButtonPro> _yupButton;
  engine::Ref<engine::Image> _goalIconImage;
  engine::Ref<engine::Image> _characterIconImage;
  engine::Ref<engine::RectTransform> _characterIconRect;
  engine::Ref<engine::Text> _goalAwardInfoTMP;

  // Shows the goal's reward. The button runs the action, when there is one, and always closes.
  void InitDialog(game::GoalSubItem& goal, std::function<void()> yupClickAction);
  game::GoalSubItem* GoalSubItem() const { return _goalSubItem; }

  static void BuildTemplate(engine::SceneObject& root);

 private:
  game::GoalSubItem* _goalSubItem = nullptr;
  engine::Event<>::Token _yupToken = 0;
};

}  // namespace game
