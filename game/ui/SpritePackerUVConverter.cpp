#include "game/ui/SpritePackerUVConverter.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void SpritePackerUVConverter::OnStart() {
  engine::Ref<engine::Image> image = GetComponent<engine::Image>();
  if (!image || !image->sprite || !image->sprite->texture || !image->material) {
    return;
  }
  // Its own copy: images of other sprites may share the material.
  image->material = image->material->Clone();
  const engine::Rect uv = image->sprite->uv();
  image->material->SetVector(UvRectProperty, {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()});
}

}  // namespace game
