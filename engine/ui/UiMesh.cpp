/*
 * Turns rectangles and fans in a graphic's local space into indexed triangles in device pixels.
 * Each mesh borrows the buffer pair at its nesting depth, fills it through Add and passes it to
 * the renderer in Draw. The depth counter is shared, so meshes must die in reverse order of
 * creation, as scoped locals do.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct Buffers {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// Buffers by nesting depth (a graphic may build a second mesh while its first is alive).
std::vector<std::unique_ptr<Buffers>>& Pool() {
  static std::vector<std::unique_ptr<Buffers>> pool;
  return pool;
}
std::size_t gDepth = 0;

Buffers& Acquire() {
  auto& pool = Pool();
  if (gDepth == pool.size()) {
    pool.push_back(std::make_unique<Buffers>());
  }
  // The pool holds pointers, so growing it for a nested mesh leaves the references in outer meshes
  // valid. Clearing keeps the capacity.
  Buffers& b = *pool[gDepth++];
  b.vertices.clear();
  b.indices.clear();
  return b;
}

// Device positions snap to 1/64 pixel: the float noise of the canvas-to-world-to-screen chain
// would otherwise move edges that lie on pixel boundaries by a whole pixel.
float Snap(float v) { return std::round(v * 64.0f) / 64.0f; }
}  // namespace

// vertices_ is declared before indices_, so Acquire runs first and gDepth - 1 then names the same
// entry.
UiMesh::UiMesh(const Matrix4x4& localToDevice)
    : toDevice_(localToDevice), vertices_(Acquire().vertices), indices_(Pool()[gDepth - 1]->indices) {}

UiMesh::~UiMesh() { --gDepth; }

int UiMesh::Add(Vector2 local, const Color& color, Vector2 uv) {
  const Vector3 p = toDevice_.MultiplyPoint({local.x, local.y, 0});
  // An x of 10.507 becomes 672.448, rounds to 672 and is stored as 10.5.
  vertices_.push_back({{Snap(p.x), Snap(p.y)}, color, uv});
  return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::AddRect(const Rect& r, const Rect& uv, const Color& top, const Color& bottom) {
  if (r.width == 0.0f || r.height == 0.0f) {
    return;
  }
  // y runs up but v runs down, so the top corners take uv.yMin().
  const int tl = Add({r.xMin(), r.yMax()}, top, {uv.xMin(), uv.yMin()});
  const int tr = Add({r.xMax(), r.yMax()}, top, {uv.xMax(), uv.yMin()});
  const int br = Add({r.xMax(), r.yMin()}, bottom, {uv.xMax(), uv.yMax()});
  const int bl = Add({r.xMin(), r.yMin()}, bottom, {uv.xMin(), uv.yMax()});
  indices_.insert(indices_.end(), {tl, tr, br, tl, br, bl});
}

void UiMesh::AddFan(Vector2 center, Vector2 centerUv, const std::vector<Vector2>& rim, const std::vector<Vector2>& rimUv,
                    const Color& color) {
  if (rim.size() < 2 || rim.size() != rimUv.size()) {
    return;
  }
  const int c = Add(center, color, centerUv);
  int previous = Add(rim[0], color, rimUv[0]);
  // The rim is not closed: 4 points give 3 triangles, and a full circle must repeat its first
  // point at the end.
  for (std::size_t i = 1; i < rim.size(); ++i) {
    const int next = Add(rim[i], color, rimUv[i]);
    indices_.insert(indices_.end(), {c, previous, next});
    previous = next;
  }
}

void UiMesh::Draw(Renderer& renderer, const Texture* texture) const { renderer.DrawGeometry(texture, vertices_, indices_); }

}  // namespace engine
