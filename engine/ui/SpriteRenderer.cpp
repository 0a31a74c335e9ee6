/*
 * Draws one sprite as a single textured quad, sized in world units around its pivot and carried to
 * the device by the object's transform.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/GraphicStyle.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void SpriteRenderer::Render(Renderer& renderer, const Matrix4x4& worldToDevice, float alpha) {
  // Also keeps the divisions below from dividing by zero.
  if (!sprite || sprite->pixelsPerUnit <= 0.0f) {
    return;
  }
  const Transform* t = Transform::Find(sceneObject());
  const Matrix4x4 local = t ? t->localToWorldMatrix() : Matrix4x4::identity();
  const float w = sprite->rect.width / sprite->pixelsPerUnit;
  const float h = sprite->rect.height / sprite->pixelsPerUnit;
  // A sprite 64 pixels wide at 32 per unit is 2 units wide, and a pivot of 0.5 places it from -1
  // to 1.
  const Rect r(-sprite->pivot.x * w, -sprite->pivot.y * h, w, h);
  Rect uv = sprite->uv();
  // Only the texture coordinates run backwards, so a flipped sprite still covers the same
  // rectangle.
  if (flipX) uv = Rect(uv.xMax(), uv.y, -uv.width, uv.height);
  if (flipY) uv = Rect(uv.x, uv.yMax(), uv.width, -uv.height);
  UiMesh mesh(worldToDevice * local);
  const GraphicStyle style(material.get(), sprite->texture, color, alpha, r);
  style.AddRect(mesh, r, uv);
  style.Draw(mesh, renderer);
}

void SpriteRenderer::CopyStateFrom(const Component& original) {
  SortedRenderer::CopyStateFrom(original);
  CopyMembers(*this, original, &SpriteRenderer::sprite, &SpriteRenderer::color, &SpriteRenderer::material,
              &SpriteRenderer::flipX, &SpriteRenderer::flipY);
}

}  // namespace engine
