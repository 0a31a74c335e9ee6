#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A sprite, or a plain colour without one, drawn in the rectangle.
//   Simple  stretched over the rectangle (or fitted inside when preserveAspect)
//   Sliced  the sprite's borders kept at their pixel size, the middle stretched
//   Tiled   repeated at its pixel size from the bottom left
//   Filled  a part shown by fillAmount (0..1) along fillMethod from fillOrigin
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void CopyStateFrom(const Component& original) override;

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();
  void Draw(const UiDrawContext& context) override;
};

}  // namespace engine
