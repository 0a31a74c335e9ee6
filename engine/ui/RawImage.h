#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A whole texture, or the part of it uvRect picks (0..1, v down), drawn in the rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void CopyStateFrom(const Component& original) override;

  void Draw(const UiDrawContext& context) override;
};

}  // namespace engine
