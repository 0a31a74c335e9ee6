#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/RewardItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CashCollectionMode;
class EventRewardCard;
class ProgressBar;
class UIButtonPro;
class UserData;

// The event town's progress HUD: the cash collected against the next breakpoint, that
// breakpoint's reward card, a tick per breakpoint, the time left and the rewards preview. A
// breakpoint reached fills the bar and, once the map shows with no dialog open, plays the
// unlock animation.
class ActivityProgressView : public engine::Component {
 public:
  static constexpr float FULL_PROGRESS_DURATION = 0.5f;
  static constexpr float CARD_SCALE = 0.7f;
  static constexpr float RefreshInterval = 0.5f;
  // The pause after the unlock dialog before another fill may start.
  static constexpr float AfterUnlockPause = 0.4f;
  static constexpr const char* ObjectName = "ActivityProgressView";
  static constexpr const char* PreviewButtonPath = "Prefabs/UI/EventRewardPreviewButton";

  engine::Ref<engine::Text> _activityCountDown;
  engine::Ref<engine::Text> _curProgressTMP;
  engine::Ref<ProgressBar> _curProgressBar;
  engine::Ref<engine::SceneObject> _indicatorLayout;
  engine::Ref<UIButtonPro> _rewardReviewButton;
  engine::Ref<EventRewardCard> _rewardCard;

  void Setup();
  bool IsSetup() const { return isSetup; }
  bool InAnimation() const { return inAnimation; }
  bool FillPending() const { return _fillPending; }
  // The bar's fill between 0 and 1; empty for a maximum of 0.
  static float ProgressOf(double current, double max);
  int totalIndicatorNumber() const;
  int acquiredIndicatorNumber() const;

  // The view's parts under the HUD root, below the currency bars, with its card and preview
  // button marked for the unlock animation.
  static engine::Ref<ActivityProgressView> Build(engine::SceneObject& hud);
  // The card and preview button are templates, so that the unlock animation can copy them.
  static void RegisterTemplates();

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::optional<RewardItem> CurBreakpointReward() const;
  void RefreshView();
  void RefreshProgressDisplay();
  void UpdateProgress();
  void OnCashChanged();
  void OnBreakpointReached();
  void StepFill(float delta);
  void OnProgressDisplayComplete();

  CashCollectionMode* _collectionMode = nullptr;
  std::optional<RewardItem> curBreakpointRewardItems;
  double currentCashProgress = 0;
  double maxCashProgress = 0;
  bool isSetup = false;
  bool inAnimation = false;
  bool _fillPending = false;
  float _fill = 0;
  float _pauseLeft = 0;
  float _sinceRefresh = 0;
  std::vector<engine::Ref<engine::Image>> _ticks;
  // The player data whose cash the view follows; the mode's handler checks the view itself, and
  // the mode goes with the town switch that rebuilds the view.
  UserData* _subscribed = nullptr;
  engine::Event<>::Token _cashToken = 0;
};

}  // namespace game
