/*
 * Draws a texture as one rectangle: Draw adds the component's local rectangle to a mesh set up
 * with the local-to-device transform, and a GraphicStyle combining material, texture, colour and
 * inherited alpha renders it.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/GraphicStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::Draw(const UiDrawContext& ctx) {
  const RectTransform* rt = rectTransform();
  if (!rt) {
    return;
  }
  const Rect r = rt->rect();
  UiMesh mesh(ctx.localToDevice);
  const GraphicStyle style(material.get(), texture, color, ctx.alpha, r);
  style.AddRect(mesh, r, uvRect);
  style.Draw(mesh, ctx.renderer);
}

void RawImage::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  CopyMembers(*this, original, &RawImage::texture, &RawImage::uvRect);
}

}  // namespace engine
