/*
 * Moves a content rectangle under a viewport in response to drags, the wheel, released speed and
 * direct requests for a normalized position. Each source works out a target anchored position and
 * hands it to SetContentPosition, which writes it and raises the change event. CalculateOffset
 * supplies the correction that brings a target back within the edges, and the movement type
 * decides how it is applied. A drag needs OnBeginDrag first, since OnDrag measures from the start
 * points stored there. OnLateUpdate runs the glide and the pull back, and during a drag it samples
 * the speed that the glide continues with after release.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Dragging past an edge moves the content less and less, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollView::View() const {
  return viewport ? viewport.Get() : RectTransform::Of(sceneObject()).Get();
}

Rect ScrollView::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->rect() : Rect();
}

// Corners go from content space through world space into the view's space, so the result compares
// directly with ViewBounds. All four are taken because a rotated content's extremes can lie at any
// of them.
Rect ScrollView::ContentBounds() const {
  const RectTransform* view = View();
  if (!view || !content) {
    return {};
  }
  const Matrix4x4 m = view->worldToLocalMatrix() * content->localToWorldMatrix();
  const Rect r = content->rect();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector2 corner : {r.min(), r.max(), Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
    const Vector2 p = m.MultiplyPoint(Vector3(corner)).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

float ScrollView::horizontalNormalizedPosition() const {
  const Rect c = ContentBounds(), v = ViewBounds();
  const float hidden = c.width - v.width;
  // Nothing is hidden, so the division is skipped and the answer is just one end or the other.
  if (hidden <= 0.0f) return v.xMin() > c.xMin() ? 1.0f : 0.0f;
  // With a view of 0..400 and content of -150..850, 600 is hidden and 150 lies left of the view,
  // giving 0.25.
  return (v.xMin() - c.xMin()) / hidden;
}

float ScrollView::verticalNormalizedPosition() const {
  const Rect c = ContentBounds(), v = ViewBounds();
  const float hidden = c.height - v.height;
  if (hidden <= 0.0f) return v.yMin() > c.yMin() ? 1.0f : 0.0f;
  return (v.yMin() - c.yMin()) / hidden;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

// Inverts the normalized getters: for a view of 0..400, content 1000 long and a value of 0.25, the
// content's minimum must land at 0 - 0.25 * 600 = -150. The value is not clamped to 0..1 here.
void ScrollView::SetNormalizedAxis(int axis, float value) {
  if (!content) return;
  const Rect c = ContentBounds(), v = ViewBounds();
  const float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
  const float target = Axis(v.min(), axis) - value * hidden;
  const float offset = target - Axis(c.min(), axis);
  // A negligible or NaN offset fails this test, leaving position and velocity untouched.
  if (std::fabs(offset) > 0.001f) {
    Vector2 at = content->anchoredPosition;
    SetAxis(at, axis, Axis(at, axis) + offset);
    SetContentPosition(at);
    SetAxis(velocity_, axis, 0.0f);
  }
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect c = ContentBounds();
  const Rect v = ViewBounds();
  // The bounds are measured at the current position, so delta shifts them to where the content
  // would be.
  c.x += delta.x;
  c.y += delta.y;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    const float cMin = Axis(c.min(), axis), cMax = Axis(c.max(), axis);
    const float vMin = Axis(v.min(), axis), vMax = Axis(v.max(), axis);
    float o = 0.0f;
    if (cMax - cMin <= vMax - vMin) {
      // Content smaller than the view rests at its top (vertical) or left (horizontal).
      o = axis == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      // The content is longer than the view here, so at most one of its ends can show a gap. View
      // 0..400 and content -650..350 leave 50 uncovered at the top, so the offset is 50.
      o = vMin - cMin;
    } else if (cMax < vMax) {
      o = vMax - cMax;
    }
    SetAxis(offset, axis, o);
  }
  return offset;
}

void ScrollView::SetContentPosition(Vector2 anchored) {
  // A position past float's range (from NaN or infinite input, or huge sums) is refused, so
  // the content can always be dragged back.
  if (!content || !Finite(anchored)) return;
  // A locked axis keeps its present coordinate whatever the caller computed, so callers need not
  // filter the axes themselves.
  if (!horizontal) anchored.x = content->anchoredPosition.x;
  if (!vertical) anchored.y = content->anchoredPosition.y;
  content->anchoredPosition = anchored;
  const Vector2 now = normalizedPosition();
  if (std::fabs(now.x - lastNotified_.x) > 1e-6f || std::fabs(now.y - lastNotified_.y) > 1e-6f) {
    // Stored before the event is raised, so a listener that moves the content again is compared
    // with the value it was just told.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
  }
}

void ScrollView::SetVelocity(Vector2 v) { velocity_ = Finite(v) ? v : Vector2{}; }

// A press alone halts a glide, even when it never grows into a drag.
void ScrollView::OnPointerDown(PointerEventData&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(PointerEventData& data) {
  const RectTransform* view = View();
  if (data.button != 0 || !view || !content) return;
  // From the press, so the content stays under the finger across the drag threshold.
  const auto local = CanvasSpace::ScreenToLocal(*view, data.pressPosition);
  // Without a usable start point the drag does not begin, and the OnDrag calls that follow are
  // ignored.
  if (!local || !Finite(*local)) return;
  pointerStart_ = *local;
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
  velocity_ = {};
}

// The target is rebuilt from the stored start each time instead of adding up small steps, so
// corrections at an edge don't accumulate and the content meets the pointer again on the way back.
void ScrollView::OnDrag(PointerEventData& data) {
  const RectTransform* view = View();
  if (!dragging_ || !view || !content) return;
  const auto local = CanvasSpace::ScreenToLocal(*view, data.position);
  if (!local || !Finite(*local)) return;
  Vector2 position = contentStart_ + (*local - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
  // This puts the content exactly at the edge. Clamped stops there, while Elastic gives part of
  // the overshoot back below.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect v = ViewBounds();
    // Dragging 100 past the edge of a view 500 wide leaves the content about 49.5 past it: (1 - 1
    // / 1.11) * 500.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& data) {
  // The velocity stays as it is, so OnLateUpdate can carry the content on from it.
  if (data.button == 0) dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
  if (!content || dragging_ || !Finite(data.scrollDelta)) return;
  Vector2 delta = data.scrollDelta;
  if (vertical && !horizontal) {
    // The larger wheel axis wins. The sign turns because a positive x reveals the right and a
    // positive y reveals the top: an x of 1 becomes a y of -1, which raises the content by 60 at
    // the default sensitivity and shows what lies below.
    delta = {0.0f, std::fabs(delta.x) > std::fabs(delta.y) ? -delta.x : delta.y};
  } else if (horizontal && !vertical) {
    delta = {std::fabs(delta.y) > std::fabs(delta.x) ? -delta.y : delta.x, 0.0f};
  }
  velocity_ = {};
  Vector2 position = content->anchoredPosition - delta * scrollSensitivity;
  // Elastic is held to the edge here just like Clamped, so the wheel never stretches the content.
  if (movementType != MovementType::Unrestricted) {
    position += CalculateOffset(position - content->anchoredPosition);
  }
  SetContentPosition(position);
}

void ScrollView::OnDisable() { dragging_ = false; velocity_ = {}; }

// Moves the content only while no drag holds it, and samples its speed only while one does.
void ScrollView::OnLateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float speed = Axis(velocity_, axis);
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
        const float from = Axis(position, axis);
        // SmoothDamp updates speed as well as the position, so a glide that crosses the edge flows
        // into the pull back without a jump.
        SetAxis(position, axis, Mathf::SmoothDamp(from, from + Axis(offset, axis), speed, elasticity, dt));
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
      } else if (inertia) {
        // The power makes the decay independent of the frame rate: with the default rate, 1000
        // units a second falls to about 367 after half a second however the frames divide it.
        speed *= std::pow(decelerationRate, dt);
        // Cutting off slow speeds lets the motion end, since the decay by itself only approaches
        // zero.
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        SetAxis(position, axis, Axis(position, axis) + speed * dt);
      } else {
        speed = 0.0f;
      }
      SetAxis(velocity_, axis, speed);
    }
    if (movementType == MovementType::Clamped) {
      // The glide step may have passed an edge, so the correction is taken again for the new
      // position.
      position += CalculateOffset(position - content->anchoredPosition);
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vector2 fresh = (content->anchoredPosition - previousPosition_) / dt;
    // Blends the last frame's speed in gradually, 20% at a dt of 0.02, which smooths out uneven
    // pointer moves. Holding still before release feeds in zeros, so the content does not fly off.
    // The cap keeps a frame longer than 0.1 seconds from overshooting the measured speed.
    velocity_ = Vector2::LerpUnclamped(velocity_, fresh, std::min(1.0f, dt * 10.0f));
  }
  if (!Finite(velocity_)) velocity_ = {};
  // Recorded on idle frames too, so the first sample of a drag spans one frame and not all the
  // time since the previous drag.
  previousPosition_ = content->anchoredPosition;
}

// Listeners, drag state and velocity are not copied, so the copy doesn't take over a gesture in
// progress.
void ScrollView::CopyStateFrom(const Component& original) {
  CopyMembers(*this, original, &ScrollView::content, &ScrollView::viewport, &ScrollView::horizontal,
              &ScrollView::vertical, &ScrollView::movementType, &ScrollView::elasticity, &ScrollView::inertia,
              &ScrollView::decelerationRate, &ScrollView::scrollSensitivity);
}

void ScrollView::MapReferences(const CloneMap& copies) {
  // CopyStateFrom takes over the original's references, so they are passed through the clone map
  // here.
  content = copies.Map(content);
  viewport = copies.Map(viewport);
}

}  // namespace engine
