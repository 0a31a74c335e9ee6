/*
 * Runs a reward view from setup to landing. Setup fills the content, looks up the landing point
 * and stores the callback before starting the routine, which pops the view, waits, starts the
 * curve and waits again. Landing and destruction both end in Finish, which hands out the callback
 * a single time. Subclasses supply the picture and the loot kind.
 */
#include "game/ui/rewards/BreakpointRewardBase.h"

#include <string>
#include <utility>

#include "engine/ui/ObjectTweens.h"
#include "game/core/AutoMove.h"
#include "game/core/FormatUtils.h"
#include "game/core/TaskManager.h"
#include "game/ui/loot/ILootTarget.h"
#include "game/ui/loot/LootHudManager.h"

namespace game {

void BreakpointRewardBase::Setup(const RewardItem& rewardItem, MoveFinished moveFinished) {
  if (_rewardNumText) {
    std::string amount;
    switch (rewardItem.PropType) {
      case PropType::Currency: amount = FormatUtils::MoneyToString(rewardItem.AmountAsDouble(), 2); break;
      case PropType::BusinessCard:
      case PropType::CharacterCard: amount = std::to_string(rewardItem.AmountAsInt()); break;
      default: break;
    }
    // Other reward types produce no amount and leave the label as it was; five cards read "x5".
    if (!amount.empty()) {
      _rewardNumText->text = amount.insert(0, 1, 'x');
    }
  }
  OnSetup(rewardItem);
  ReadTargetPosition();
  _moveFinished = std::move(moveFinished);
  Move();
}

void BreakpointRewardBase::ReadTargetPosition() {
  engine::Ref<LootHudManager> manager = LootHudManager::Instance();
  ILootTarget* receiver = nullptr;
  // The receiver pointer is usable only when a component came back. Without a target,
  // _moveTowardsPosition keeps the value it had.
  if (manager && manager->GetLootTarget(TargetKind(), receiver)) {
    if (engine::Ref<engine::Transform> transform = receiver->GetTargetTrans()) {
      const engine::Vector3 position = transform->position();
      _moveTowardsPosition = {position.x, position.y};
    }
  }
}

void BreakpointRewardBase::Move() { TaskManager::CreateTask(MoveIEnum(engine::Ref<BreakpointRewardBase>(this)), TaskManager::UI_GROUP_ID)->Start(); }

engine::Routine BreakpointRewardBase::MoveIEnum(engine::Ref<BreakpointRewardBase> self) {
  engine::Transform& transform = *engine::Transform::Of(self->sceneObject());
  transform.SetLocalScale({PopScale, PopScale, 1});
  engine::ObjectTweens::Scale(transform, engine::Vector3{1, 1, 1}, PopSeconds);
  co_await engine::Seconds{PopSeconds};
  // The view may have been destroyed during the wait, and the transform reference would then be
  // dangling, so this test must come before its next use.
  if (!self) {
    co_return;
  }
  // Sets the exact final size, whatever the tween's last step left.
  transform.SetLocalScale({1, 1, 1});
  // The curve bends towards the target's side: from x 3 to x -2 it is -1, and a target straight
  // above counts as right.
  const float bend = self->_moveTowardsPosition.x >= transform.position().x ? 1.0f : -1.0f;
  const engine::Vector3 target{self->_moveTowardsPosition.x, self->_moveTowardsPosition.y, 0};
  TaskManager::CreateTask(AutoMove::CurveToWorld(engine::Transform::Of(self->sceneObject()), {bend, 0, 0}, target,
                                                 self->_moveDuration, EaseType::Linear),
                          TaskManager::UI_GROUP_ID)
      ->Start();
  // The curve is a separate task, so this wait of the same length is what marks the landing.
  co_await engine::Seconds{self->_moveDuration};
  if (self) {
    self->Finish();
  }
}

void BreakpointRewardBase::Finish() {
  // The member is emptied before the call, so a callback that destroys the view, or a later
  // OnDestroy, finds nothing left to run.
  if (MoveFinished finished = std::exchange(_moveFinished, nullptr)) {
    finished();
  }
}

// Covers a view destroyed in mid-flight, where the routine ends without reaching Finish.
void BreakpointRewardBase::OnDestroy() { Finish(); }

}  // namespace game
