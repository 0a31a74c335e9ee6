#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle inside a viewport (which a RectMask clips) by dragging, with
// inertia after release and an elastic pull back when dragged past an edge. Normalized
// positions run 0..1: horizontal 0 shows the content's left edge, vertical 0 its bottom.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerDownHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: its own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds the pull back takes
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 60.0f;  // canvas pixels one wheel notch moves the content
  Event<Vector2> onValueChanged;    // the normalized position

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v);
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // The wheel moves the content within its ends: up shows what lies above, right what lies to
  // the right; a view that scrolls one way takes either wheel axis for it.
  void OnScroll(PointerEventData& data) override;

  // The content's bounds in the viewport's space, and the viewport's rectangle.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void CopyStateFrom(const Component& original) override;
  void MapReferences(const CloneMap& copies) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  void SetNormalizedAxis(int axis, float value);
  // How far the content must move back to sit within the rules, if moved by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 anchored);

  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  Vector2 lastNotified_{-1.0f, -1.0f};
};

}  // namespace engine
