#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Padding of a mini layout group, in canvas pixels.
struct MiniPadding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// A layout group that sizes itself and places its children only when asked, after its owner
// changed the children.
class MiniLayoutGroup : public engine::Component {
 public:
  MiniPadding _padding;
  // Inactive children take no part.
  bool _ignoreDiactiveChild = true;

  virtual void ReSize() = 0;
  virtual void ReLayoutChilds(bool center = true) = 0;
  virtual void ReComposition(bool center = true) {
    ReSize();
    ReLayoutChilds(center);
  }

 protected:
  engine::RectTransform& Rect();
  // Whether a child takes part.
  bool Counts(const engine::SceneObject& child) const { return !_ignoreDiactiveChild || child.activeSelf(); }

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};

// Children in a row, left to right.
class MiniHorizontalLayoutGroup : public MiniLayoutGroup {
 public:
  float _spacing = 0.0f;
  void SetSpacing(float spacing) { _spacing = spacing; }
  void ReSize() override;
  void ReLayoutChilds(bool center = true) override;
};

// Children in a column, top to bottom.
class MiniVerticalLayoutGroup : public MiniLayoutGroup {
 public:
  float _spacing = 0.0f;
  void ReSize() override;
  void ReLayoutChilds(bool center = true) override;
};

}  // namespace game
