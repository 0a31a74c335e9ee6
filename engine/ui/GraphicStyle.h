#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Material;
class Renderer;
class Texture;
class UiMesh;

// How a graphic's material changes its drawing: which texture variant it samples, the
// vertex colours (a gradient runs over the graphic's whole rectangle), and any overlay.
class GraphicStyle {
 public:
  GraphicStyle(const Material* material, const std::shared_ptr<const Texture>& texture, const Color& color, float alpha,
               const Rect& bounds);

  void AddRect(UiMesh& mesh, const Rect& local, const Rect& uv) const;
  void AddFan(UiMesh& mesh, Vector2 center, Vector2 centerUv, const std::vector<Vector2>& rim,
              const std::vector<Vector2>& rimUv) const;
  void Draw(UiMesh& mesh, Renderer& renderer) const;

 private:
  Color ColorAt(float y) const;

  const Material* material_;
  std::shared_ptr<const Texture> texture_;
  Color top_;
  Color bottom_;
  Rect bounds_;
  bool wallFloor_ = false;
};

}  // namespace engine
