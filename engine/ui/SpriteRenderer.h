#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

struct Sprite;
class Material;

// A sprite placed in the world at its object's transform: its pixel size divided by its
// pixels per unit gives its size in world units, and its pivot sits on the object's position.
class SpriteRenderer : public SortedRenderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::white();
  std::shared_ptr<Material> material;
  bool flipX = false;
  bool flipY = false;

  void CopyStateFrom(const Component& original) override;

  void Render(Renderer& renderer, const Matrix4x4& worldToDevice, float alpha) override;
};

}  // namespace engine
