#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Renderer;
class Texture;

// Triangles of one graphic, built in its local space (x right, y up) and mapped to device
// pixels as they are added. Meshes live only while a graphic draws; their buffers come from a
// small reused stack, so a steady frame allocates nothing for them.
class UiMesh {
 public:
  explicit UiMesh(const Matrix4x4& localToDevice);
  ~UiMesh();
  UiMesh(const UiMesh&) = delete;
  UiMesh& operator=(const UiMesh&) = delete;

  // A rectangle with texture coordinates (v down) and a colour at its top and at its bottom.
  void AddRect(const Rect& local, const Rect& uv, const Color& top, const Color& bottom);
  void AddRect(const Rect& local, const Rect& uv, const Color& color) { AddRect(local, uv, color, color); }
  // A triangle fan around a centre.
  void AddFan(Vector2 center, Vector2 centerUv, const std::vector<Vector2>& rim, const std::vector<Vector2>& rimUv,
              const Color& color);
  // An empty mesh with the same mapping.
  UiMesh Fresh() const { return UiMesh(toDevice_); }
  bool empty() const { return indices_.empty(); }
  void Draw(Renderer& renderer, const Texture* texture) const;

 private:
  int Add(Vector2 local, const Color& color, Vector2 uv);
  Matrix4x4 toDevice_;
  std::vector<Vertex>& vertices_;
  std::vector<int>& indices_;
};

}  // namespace engine
