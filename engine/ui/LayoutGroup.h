#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;

// Places its active children (not those whose LayoutElement ignores layout) when asked:
// CalculateLayout (or LayoutRebuilder) — never on its own. Children are anchored to the
// group's top-left corner; positions count from there, y downwards.
class LayoutGroup : public Component {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void CalculateLayout() = 0;
  // The size the content needs, from the last CalculateLayout.
  Vector2 preferredSize() const { return preferred_; }
  // The size the content needs, laid out at most once in the open LayoutPass.
  Vector2 PreferredSizeInPass();

  void CopyStateFrom(const Component& original) override;

 protected:
  std::vector<Ref<RectTransform>> LayoutChildren() const;
  RectTransform* Self() const;
  // Sizes and places a child by its top-left corner, measured from the group's top-left.
  static void Place(RectTransform& child, float x, float y, float width, float height);
  // 0, 0.5 or 1 for the alignment's column and row.
  float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
  float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

  Vector2 preferred_;

 private:
  unsigned laidOutInPass_ = 0;
};

}  // namespace engine
