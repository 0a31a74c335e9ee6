#pragma once

#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

class Renderer;

// Something drawn in world space outside any canvas order, sorted with the canvases by its
// own sorting layer and order (particle systems, figures on the map).
class SortedRenderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool enabled = true;

  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &SortedRenderer::sortingLayerName, &SortedRenderer::sortingOrder,
                &SortedRenderer::enabled);
  }

  // Draws with a world-to-device mapping and the canvas groups' alpha above it.
  virtual void Render(Renderer& renderer, const Matrix4x4& worldToDevice, float alpha) = 0;
};

}  // namespace engine
