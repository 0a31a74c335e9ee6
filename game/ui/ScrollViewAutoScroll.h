#pragma once

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Transform.h"

namespace game {

// Scrolls the scroll view beside it so that a target sits in the middle, along a curve or at
// once. One scroll at a time: a new one ends the running one and runs its callback first.
class ScrollViewAutoScroll : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The scroll view; looked up on this object on first use.
  engine::Ref<engine::ScrollView> _scrollRect;
  // Eases the scroll's progress, 0 to 1; linear when empty.
  engine::AnimationCurve _scrollCurve;

  void SetVerticalNormalizedPosition(float value);
  void ReScrollViewToTopImmediately() { SetVerticalNormalizedPosition(1.0f); }
  void ReScrollViewToBottomImmediately() { SetVerticalNormalizedPosition(0.0f); }

  void ScrollToFrame(const engine::Transform& target, Callback onScrollComplete = {});
  void ScrollToFrame(engine::SceneObject& target, Callback onScrollComplete = {});
  void ScrollToFrameImmediately(const engine::Transform& target, Callback onScrollComplete = {});
  void ScrollToFrameImmediately(engine::SceneObject& target, Callback onScrollComplete = {});
  // The middle of the targets that exist and are active.
  void ScrollToEnterFrame(Callback onScrollComplete, const std::vector<engine::Ref<engine::Transform>>& targets);
  void ScrollToEnterFrameImmediately(Callback onScrollComplete, const std::vector<engine::Ref<engine::Transform>>& targets);
  // Ends the running scroll and runs its callback at once.
  void StopScrolling();

  // The normalized position that centres a point of the content's local space.
  engine::Vector2 EndPositionFor(engine::Vector2 contentPoint);

 private:
  engine::ScrollView* ScrollRect();
  void Start(const std::vector<engine::Vector2>& contentPoints, bool immediately, Callback onScrollComplete);
  engine::Routine ScrollRoutine(engine::Vector2 start, engine::Vector2 end);
  engine::Routine ImmediateRoutine();
  void Complete();

  engine::RoutineHandle _scrollRoutine;
  Callback _scrollCompleteCallback;
};

}  // namespace game
