#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace engine {
class SceneObject;
}

namespace game {

class GoalSubItem;

// Introduces a goal that became active: its text and how far it has come.
class NewGoalDialog : public DialogBase {
 public:
  engine::Ref<UIButtonPro> _goButton;
  engine::Ref<engine::Image> _goalIconImage;
  engine::Ref<engine::Text> _goalIntroduceTMP;
  engine::Ref<engine::Text> _goalProgressTMP;

  void InitDialog(game::GoalSubItem& goal);
  game::GoalSubItem* GoalSubItem() const { return _goalSubItem; }

  // "current/target" in two colours: the current value in the done colour once it reaches the
  // target; money in the money format, other counts as whole numbers with group separators.
  static std::string ProgressText(const game::GoalSubItem& goal, const std::string& leftColor, const std::string& rightColor);

  static void BuildTemplate(engine::SceneObject& root);

 private:
  game::GoalSubItem* _goalSubItem = nullptr;
  engine::Event<>::Token _goToken = 0;
};

}  // namespace game
