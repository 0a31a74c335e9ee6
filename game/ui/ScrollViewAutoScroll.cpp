/*
 * Scrolls a scroll view to one target or to the middle of several, either gliding or at once. The
 * public calls turn targets into points in the content's space and hand them to Start, which works
 * out the end position and runs one routine at a time. The pending callback is shared by Start,
 * StopScrolling and the routines, and it goes out through Complete whether a scroll ends or is cut
 * short.
 */
#include "game/ui/ScrollViewAutoScroll.h"

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::ScrollView* ScrollViewAutoScroll::ScrollRect() {
  if (!_scrollRect) {
    _scrollRect = GetComponent<engine::ScrollView>();
  }
  return _scrollRect.Get();
}

void ScrollViewAutoScroll::SetVerticalNormalizedPosition(float value) {
  if (engine::ScrollView* scroll = ScrollRect()) {
    scroll->SetVerticalNormalizedPosition(value);
  }
}

// Stopping counts as completing: the waiting callback is called here, so no caller is left
// waiting.
void ScrollViewAutoScroll::StopScrolling() {
  if (_scrollRoutine.isRunning()) {
    StopRoutine(_scrollRoutine);
  }
  _scrollRoutine = {};
  Complete();
}

void ScrollViewAutoScroll::Complete() {
  // Taken out of the field before the call, so a callback that starts another scroll can store its
  // own without losing it.
  Callback pending = std::move(_scrollCompleteCallback);
  _scrollCompleteCallback = nullptr;
  if (pending) {
    pending();
  }
}

// Gives the normalised position for a point in the content's space. For content 1000 by 1400 with
// its left edge at 0, and a view of 200 by 400 centred on its origin, the scrollable range is 800
// by 1000. The point (400, -250) then gives x = 400 / 800 = 0.5 and y = (500 - 250) / 1000 = 0.25.
engine::Vector2 ScrollViewAutoScroll::EndPositionFor(engine::Vector2 target) {
  engine::ScrollView* scroll = ScrollRect();
  if (scroll == nullptr || !scroll->content) {
    return {};
  }
  engine::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : scroll->sceneObject().GetComponent<engine::RectTransform>().Get();
  const engine::Rect v = view != nullptr ? view->rect() : engine::Rect();
  const engine::Rect c = scroll->content->rect();
  const engine::Rect s(c.x, c.y, c.width - v.width, c.height - v.height);
  return {engine::Mathf::Clamp01((target.x + v.center().x) / s.xMax()), engine::Mathf::Clamp01((0.5f * s.height + target.y) / s.height)};
}

void ScrollViewAutoScroll::Start(const std::vector<engine::Vector2>& points, bool immediately, Callback onScrollComplete) {
  // Completes the previous scroll first, so its callback runs before the new one is stored.
  StopScrolling();
  engine::ScrollView* scroll = ScrollRect();
  if (scroll == nullptr || !scroll->content || points.empty()) {
    if (onScrollComplete) {
      onScrollComplete();
    }
    return;
  }
  // Aims at the mean of the points: (100, 0) and (300, -200) give (200, -100).
  engine::Vector2 target;
  for (const engine::Vector2& point : points) {
    target = target + point;
  }
  target = target * (1.0f / static_cast<float>(points.size()));
  const engine::Vector2 start = scroll->normalizedPosition();
  const engine::Vector2 end = EndPositionFor(target);
  // Stored before the routine starts, because a scroll of no distance completes in its very first
  // step.
  _scrollCompleteCallback = std::move(onScrollComplete);
  if (immediately) {
    scroll->SetNormalizedPosition(end);
    _scrollRoutine = StartRoutine(ImmediateRoutine());
  } else {
    _scrollRoutine = StartRoutine(ScrollRoutine(start, end));
  }
}

engine::Routine ScrollViewAutoScroll::ImmediateRoutine() {
  // The position is already set; the wait puts the callback a frame later.
  co_await engine::NextFrame{};
  _scrollRoutine = {};
  Complete();
}

engine::Routine ScrollViewAutoScroll::ScrollRoutine(engine::Vector2 start, engine::Vector2 end) {
  const float distance = (end - start).magnitude();
  float t = 0.0f;
  while (true) {
    // Moves one normalised unit per second: a distance of 0.5 takes half a second, and a frame of
    // 0.02 s adds 0.04 to t. No distance means done at once, which also avoids the division by
    // zero.
    t = distance > 0.0f ? engine::Mathf::Clamp01(t + engine::Time::deltaTime() / distance) : 1.0f;
    const float eased = _scrollCurve.keys().empty() ? t : engine::Mathf::Clamp01(_scrollCurve.Evaluate(t));
    // Looked up every frame, since the view may go away meanwhile; the routine still runs to its
    // end and calls back.
    if (engine::ScrollView* scroll = ScrollRect()) {
      scroll->SetNormalizedPosition(engine::Vector2::LerpUnclamped(start, end, eased));
    }
    if (t >= 1.0f) {
      break;
    }
    co_await engine::NextFrame{};
  }
  // Cleared before the callback, so a new scroll started from it does not try to stop this
  // routine.
  _scrollRoutine = {};
  Complete();
}

namespace {

// Goes through the world position, so the target may sit at any depth below the content. The view
// and its content must exist.
engine::Vector2 ContentPoint(engine::ScrollView* scroll, const engine::Transform& target) {
  const engine::Vector3 local = scroll->content->InverseTransformPoint(target.position());
  return {local.x, local.y};
}

}  // namespace

void ScrollViewAutoScroll::ScrollToFrame(const engine::Transform& target, Callback onScrollComplete) {
  engine::ScrollView* scroll = ScrollRect();
  // Without a view or content the list is empty, and Start calls back at once without moving.
  Start(scroll && scroll->content ? std::vector{ContentPoint(scroll, target)} : std::vector<engine::Vector2>{}, false,
        std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToFrame(engine::SceneObject& target, Callback onScrollComplete) {
  ScrollToFrame(*engine::Transform::Of(target), std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToFrameImmediately(const engine::Transform& target, Callback onScrollComplete) {
  engine::ScrollView* scroll = ScrollRect();
  Start(scroll && scroll->content ? std::vector{ContentPoint(scroll, target)} : std::vector<engine::Vector2>{}, true,
        std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToFrameImmediately(engine::SceneObject& target, Callback onScrollComplete) {
  ScrollToFrameImmediately(*engine::Transform::Of(target), std::move(onScrollComplete));
}

namespace {

std::vector<engine::Vector2> ActivePoints(engine::ScrollView* scroll, const std::vector<engine::Ref<engine::Transform>>& targets) {
  std::vector<engine::Vector2> points;
  if (scroll == nullptr || !scroll->content) {
    return points;
  }
  for (const auto& target : targets) {
    // Missing and inactive targets do not pull the mean; if none remain, Start just calls back.
    if (target && target->sceneObject().activeInHierarchy()) {
      points.push_back(ContentPoint(scroll, *target));
    }
  }
  return points;
}

}  // namespace

void ScrollViewAutoScroll::ScrollToEnterFrame(Callback onScrollComplete, const std::vector<engine::Ref<engine::Transform>>& targets) {
  Start(ActivePoints(ScrollRect(), targets), false, std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToEnterFrameImmediately(Callback onScrollComplete,
                                                         const std::vector<engine::Ref<engine::Transform>>& targets) {
  Start(ActivePoints(ScrollRect(), targets), true, std::move(onScrollComplete));
}

}  // namespace game
