#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/screens/event/ActivityRewardState.h"
#include "game/services/RewardItem.h"
#include "game/ui/DialogBase.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ActivityRewardCardItem;
class UIButtonPro;

// The event's breakpoint rewards in three variants: entering the event, previewing them from
// inside it, and claiming the end reward, which turns the event town's cola into main-town cola
// with a short animation before the claim button wakes.
class ActivityRewardDialog : public DialogBase {
 public:
  using ActivityRewardState = game::ActivityRewardState;

  static constexpr float RefreshInterval = 0.5f;
  // When the claim button wakes, from the start of the cola conversion.
  static constexpr float ClaimEnabledAt = 2.6f;
  static constexpr float SwapColaAt = 1.0f;
  static constexpr int CardsPerRow = 3;
  static constexpr const char* Title = "Food Festival";
  // The on-enter text's template: {0} the share of the event cola paid, in percent, {1} the most paid.
  static constexpr const char* EventDescOnEnterFormat =
      "Cola left in the event town when it ends becomes main-town cola: {0}% of it, up to {1}.";

  engine::Ref<engine::Text> _titleTMP;
  engine::Ref<engine::SceneObject> _rewardRoot;
  engine::Ref<engine::Text> _countDownTMP;
  engine::Ref<engine::Text> _rewardTMP;
  engine::Ref<engine::SceneObject> _colaDescTrans;
  engine::Ref<engine::SceneObject> _tipDescTrasn;
  engine::Ref<engine::Image> _eventColaImage;
  engine::Ref<engine::Image> _mainColaImage;
  engine::Ref<engine::Image> _colaLightImage;
  engine::Ref<engine::SceneObject> _starEffect;
  engine::Ref<UIButtonPro> _decentButton;
  engine::Ref<engine::Text> _decentButtonLabel;
  engine::Ref<UIButtonPro> _noButton;
  engine::Ref<UIButtonPro> _goButton;
  engine::Ref<UIButtonPro> _gotItButton;
  engine::Ref<engine::Text> _eventDescTMP;
  engine::Ref<engine::SceneObject> _eventDescTransform;
  engine::Ref<engine::Text> _eventDescOnEnter;

  void SetUp(ActivityRewardState state, const std::vector<RewardItem>& rewardItems, int reachedEventBreakpointCount);
  // Opens the dialog (no overlay, not full screen) over the event's rewards and reached count.
  static ActivityRewardDialog* Open(ActivityRewardState state);
  ActivityRewardState State() const { return _curActivityRewardState; }
  std::vector<ActivityRewardCardItem*> Cards() const;

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnUpdate() override;
  void OnClosed(DialogBase& dialog) override;

 private:
  void LoadViewWithActivityState();
  void PlayColaConversion();
  void SetClaimEnabled(bool enabled);
  void RefreshCountDown();

  ActivityRewardState _curActivityRewardState = ActivityRewardState::None;
  std::vector<engine::Ref<ActivityRewardCardItem>> _cards;
  engine::Tween _conversion;
  bool _countingDown = false;
  float _sinceRefresh = 0;
};

}  // namespace game
