#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GoalSubItemState.h"
#include "game/ui/NonDrawingGraphic.h"
#include "game/ui/widgets/ProgressBar.h"

namespace game {

class GoalDisplay;
class GoalSubItem;
class RewardInfo;

// One goal slot of the goal HUD: the goal's text, progress and reward while it runs; a collect
// button once it can be claimed, which asks through the goal-complete dialog and shows the
// reward in the box dialog or flying to the HUD.
class GoalDisplayItem : public engine::Component {
 public:
  // A single gold-coin reward is drawn larger in the running slot.
  static constexpr float CoinRewardScale = 1.3f;
  static constexpr float LightFadeSeconds = 1.4f;

  engine::Ref<engine::Text> _goalItemTitle;
  engine::Ref<engine::Image> _rewardIcon;
  engine::Ref<engine::Image> _finishGoalRewardIcon;
  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<engine::Text> _progressTMP;
  engine::Ref<NonDrawingGraphic> _collectButton;
  engine::Ref<engine::Image> _collectButtonLight;
  engine::Ref<engine::SceneObject> _ongoingState;
  engine::Ref<engine::SceneObject> _finishState;

  void StepUp(GoalSubItem& slot, GoalDisplay& display);
  // Stops following the slot; slotAlive false: the goal service has already dropped it.
  void Forget(bool slotAlive = true);
  GoalSubItem* Slot() const { return _goalSubItem; }

  // "current/target": money in the money format, other goals as whole numbers with separators.
  static std::string ProgressText(const GoalSubItem& slot);

  void OnCollectButtonClicked();
  // The goal-complete dialog's confirmation: a boxed reward opens the box dialog, which claims it;
  // otherwise it is claimed at once and new characters show their unlock, other items fly to the HUD.
  void OnRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RefreshRewardIcon();
  void OnGoalCompleteYupCallback();

  GoalSubItem* _goalSubItem = nullptr;
  engine::Tween _lightTween;
  engine::Event<GoalSubItem&, GoalSubItemState>::Token _stateToken = 0;
  engine::Event<GoalSubItem&>::Token _nextToken = 0;
  engine::Event<>::Token _collectToken = 0;
};

}  // namespace game
