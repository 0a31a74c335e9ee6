/*
 * Shows one goal in the HUD and carries its claim through to the reward's effect. StepUp binds a
 * goal and its events then redraw the view, until Forget lets go of it. A tap opens the
 * goal-complete dialog, whose confirmation asks the goal service to claim; the service answers
 * with the reward and a claim function. That function is either run here or handed to the box
 * dialog, never both.
 */
#include "game/screens/goal/GoalDisplayItem.h"

#include "engine/core/StringFormat.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FormatUtils.h"
#include "game/core/TaskManager.h"
#include "game/economy/CharacterService.h"
#include "game/map/MapEffects.h"
#include "game/screens/goal/GoalCompleteDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/hud/HudManager.h"
#include "game/ui/settings/GoalAwardIconConfig.h"

namespace game {
namespace {

constexpr int CoinsId = 2;

// True for exactly one item, a currency with the coin id; coins together with anything else are
// not a single reward and keep the normal icon size.
bool IsSingleCoinReward(const RewardInfo& reward) {
  return reward.RewardItems.size() == 1 && reward.RewardItems[0].PropType == PropType::Currency &&
         reward.RewardItems[0].RewardId == CoinsId;
}

}  // namespace

void GoalDisplayItem::OnCreate() {
  if (_collectButtonLight) {
    // Fades out over 1.4 s and back again, without end, so OnDestroy has to kill it.
    _lightTween = engine::ObjectTweens::Fade(*_collectButtonLight, 0, LightFadeSeconds)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (_collectButton) {
    engine::Ref<GoalDisplayItem> self(this);
    _collectToken = _collectButton->onClick.Add([self] {
      if (self) {
        self->OnCollectButtonClicked();
      }
    });
  }
}

void GoalDisplayItem::OnDestroy() {
  // The goal may already be gone; its handlers hold this view weakly.
  _goalSubItem = nullptr;
  _lightTween.Kill();
}

void GoalDisplayItem::StepUp(GoalSubItem& slot, GoalDisplay& /*display*/) {
  // Leaves the previous goal first, or its events would go on redrawing this slot. When that goal
  // is already gone, GoalDisplay has called Forget(false) before, and this finds nothing to
  // remove.
  Forget();
  _goalSubItem = &slot;
  engine::Ref<GoalDisplayItem> self(this);
  _stateToken = slot.OnGoalStateChanged.Add([self](GoalSubItem&, GoalSubItemState) {
    if (self) {
      self->Refresh();
    }
  });
  // The same slot object moves on to its next goal, so the reward icon has to change too; a mere
  // state change leaves the reward as it is.
  _nextToken = slot.OnNextGoalActived.Add([self](GoalSubItem&) {
    if (self) {
      self->Refresh();
      self->RefreshRewardIcon();
    }
  });
  Refresh();
  RefreshRewardIcon();
}

// The pointer is cleared in either case; slotAlive only decides whether it may still be followed
// to remove the handlers.
void GoalDisplayItem::Forget(bool slotAlive) {
  if (_goalSubItem && slotAlive) {
    _goalSubItem->OnGoalStateChanged.Remove(_stateToken);
    _goalSubItem->OnNextGoalActived.Remove(_nextToken);
  }
  _goalSubItem = nullptr;
}

std::string GoalDisplayItem::ProgressText(const GoalSubItem& slot) {
  const double current = slot.CurrentProgress();
  const double target = slot.MaxProgress();
  if (slot.GoalItemConfig().GoalType() == GoalType::MoneyCollection) {
    return engine::Format("{0}/{1}", FormatUtils::MoneyToString(current, 2), FormatUtils::MoneyToString(target, 2));
  }
  // A count of 1200 out of 5000 reads "1,200/5,000".
  return engine::Format("{0:#,0}/{1:#,0}", current, target);
}

void GoalDisplayItem::Refresh() {
  if (!_goalSubItem) {
    return;
  }
  const bool claimable = _goalSubItem->CanClaimGoal();
  if (_finishState) {
    _finishState->SetActive(claimable);
  }
  if (_ongoingState) {
    _ongoingState->SetActive(!claimable);
  }
  if (_goalItemTitle) {
    _goalItemTitle->text = _goalSubItem->DisplayName();
  }
  const double target = _goalSubItem->MaxProgress();
  if (_progressBar) {
    // Progress 30 of 120 fills 0.25 of the bar; a target of zero gives an empty bar instead of a
    // division by zero.
    _progressBar->SetProgress(target > 0 ? static_cast<float>(_goalSubItem->CurrentProgress() / target) : 0, false);
  }
  if (_progressTMP) {
    _progressTMP->text = ProgressText(*_goalSubItem);
  }
}

void GoalDisplayItem::RefreshRewardIcon() {
  if (!_goalSubItem) {
    return;
  }
  const std::shared_ptr<RewardInfo> reward = GoalService::Instance().GetGoalReward(*_goalSubItem);
  const std::shared_ptr<const GoalAwardIconConfig> icons = UIConfigService::Instance().GoalAwardIconConfig();
  if (!reward || !icons) {
    // Without a reward or the icon settings, the icons stay as they were.
    return;
  }
  bool isCharacter = false;
  const GoalAwardIconConfig::Sprite sprite = icons->GetEventAwardSprite(reward.get(), isCharacter);
  if (!sprite) {
    return;
  }
  for (const engine::Ref<engine::Image>& image : {_rewardIcon, _finishGoalRewardIcon}) {
    if (image) {
      image->sprite = sprite;
    }
  }
  if (_rewardIcon) {
    // Scale 1 is written too, so a slot that showed coins before does not keep the larger size.
    const float scale = IsSingleCoinReward(*reward) ? CoinRewardScale : 1;
    engine::RectTransform::Of(_rewardIcon->sceneObject())->SetLocalScale({scale, scale, 1});
  }
}

void GoalDisplayItem::OnCollectButtonClicked() {
  // One goal-complete dialog at a time: a second tap would claim twice.
  if (!_goalSubItem || ScreenManager::Instance().GetDialog(DialogID_GoalCompleteDialog)) {
    return;
  }
  engine::Ref<GoalDisplayItem> self(this);
  GoalSubItem& slot = *_goalSubItem;
  // The set-up lambda borrows slot and self by reference, so it has to run before this call
  // returns. The button's action lives on in the dialog and therefore holds its own copy of self.
  ScreenManager::Instance().ShowDialogSync<GoalCompleteDialog>(DialogID_GoalCompleteDialog, false, false, [&](GoalCompleteDialog& dialog) {
    dialog.InitDialog(slot, [self] {
      if (self) {
        self->OnGoalCompleteYupCallback();
      }
    });
  });
}

void GoalDisplayItem::OnGoalCompleteYupCallback() {
  // The goal may have been dropped while the dialog was open; then there is nothing left to claim.
  if (!_goalSubItem) {
    return;
  }
  engine::Ref<GoalDisplayItem> self(this);
  GoalService::Instance().TryClaimGoal(*_goalSubItem, [self](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    if (self) {
      self->OnRewardConfirmed(reward, std::move(claim));
    }
  });
}

void GoalDisplayItem::OnRewardConfirmed(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
  if (reward && reward->LumoBoxType != LumoBoxType::None) {
    // The box credits the reward at its first opening tap.
    ScreenManager::Instance().ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, false, false,
                                                            [&](LumoBoxDialog& box) { box.Setup(reward, std::move(claim)); });
    // The claim now belongs to the box, so the code below must not run it as well.
    return;
  }
  if (claim) {
    // Claimed before any effect starts, so the reward does not depend on an animation finishing.
    claim();
  }
  std::vector<Character*> unlocked;
  if (reward) {
    for (const RewardItem& item : reward->RewardItems) {
      if (item.PropType == PropType::Character) {
        if (Character* character = CharacterService::Instance().FindCharacterById(item.RewardId)) {
          unlocked.push_back(character);
        }
      }
    }
  }
  // The unlock effect takes precedence: a reward of a character plus coins plays the unlock and no
  // flight to the HUD. Character ids that are not found are left out, and if none remain the items
  // fly from this slot.
  if (!unlocked.empty()) {
    TaskManager::CreateTask(MapEffects::PlayNewCharacterUnlockEffect(std::move(unlocked)), TaskManager::UI_GROUP_ID)->Start();
  } else if (engine::Ref<HudManager> hud = HudManager::Instance(); hud && reward) {
    hud->PlayRewardAnim(reward.get(), engine::Ref<engine::Transform>(engine::Transform::Of(sceneObject()).Get()));
  }
}

}  // namespace game
