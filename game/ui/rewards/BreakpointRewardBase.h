#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/RewardItem.h"

namespace game {

class LootType;

// A breakpoint's reward as one large view: it pops up at the site, shrinks for a second, then
// flies along a curve into the HUD element that receives it. moveFinished runs once: when the
// view lands, or when it is destroyed before that, so the HUD's sequence never waits forever.
class BreakpointRewardBase : public engine::Component {
 public:
  using MoveFinished = std::function<void()>;

  // How long the pop and shrink lasts before the flight.
  static constexpr float PopSeconds = 1;
  // How much larger the view pops up than its size.
  static constexpr float PopScale = 1.3f;

  void Setup(const RewardItem& rewardItem, MoveFinished moveFinished);

  engine::Ref<engine::Text> _rewardNumText;
  float _moveDuration = 1;
  engine::Vector2 _moveTowardsPosition;

 protected:
  void OnDestroy() override;

  // The view's own content.
  virtual void OnSetup(const RewardItem& rewardItem) = 0;
  // The loot kind whose landing target receives the view.
  virtual const LootType* TargetKind() const = 0;

 private:
  static engine::Routine MoveIEnum(engine::Ref<BreakpointRewardBase> self);
  void Move();
  void ReadTargetPosition();
  void Finish();

  MoveFinished _moveFinished;
};

}  // namespace game
