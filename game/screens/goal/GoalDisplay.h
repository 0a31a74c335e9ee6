#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/config/GoalLib.h"
#include "game/screens/boss/ChapterProgressView.h"
#include "game/screens/goal/GoalDisplayItem.h"

namespace engine {
class SceneObject;
}

namespace game {

class GoalSubItem;

// The goal HUD over the map: one slot for the active goal of each of the easy, medium and hard
// lists. A list used up hides its slot; with all three gone the row hides. Its handlers on the
// goal service and the goals hold it weakly: the goals may go before the view (the service
// builds them anew, or is itself started over), so the view never reaches back into them.
class GoalDisplay : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Map/GoalDisplay";

  engine::Ref<GoalDisplayItem> _easyGoalItem;
  engine::Ref<GoalDisplayItem> _mediumGoalItem;
  engine::Ref<GoalDisplayItem> _hardGoalItem;
  engine::Ref<engine::SceneObject> _GoalItemRoot;
  // The season's progress: the chapter in the main town.
  engine::Ref<ChapterProgressView> _chapterProgressView;

  void StepUp();
  // Offers the new-goal dialog of the first slot there is, easy first.
  void TryShowFirstNewGoalDialog();
  void TryShowNewGoalDialog(GoalSubItem& slot);

  static void RegisterTemplate();
  static void BuildTemplate(engine::SceneObject& root);

 private:
  std::array<engine::Ref<GoalDisplayItem>, 3> Items() const { return {_easyGoalItem, _mediumGoalItem, _hardGoalItem}; }
  // The slots anew from the goal service; dropOld: the old slots are gone, so nothing is
  // unsubscribed from them.
  void StepUpSlots(bool dropOld);
  void OnAllGoalsOfTheLibFinished(GoalLib lib);
  void OnFinishedGoal();
  static bool InMainTown();
  void RefreshRoot();

  std::array<GoalSubItem*, 3> _slots{};
  std::array<engine::Event<GoalSubItem&>::Token, 3> _nextTokens{};
  std::array<engine::Event<GoalSubItem&>::Token, 3> _finishedTokens{};
  bool _subscribed = false;
  engine::Event<GoalLib>::Token _libFinishedToken = 0;
  engine::Event<const std::vector<GoalSubItem*>&>::Token _activeToken = 0;
};

}  // namespace game
