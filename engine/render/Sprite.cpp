/*
 * Turns a sprite's pixel rectangle into texture coordinates, and wraps a whole texture as one
 * sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Rect Sprite::uv() const {
  // Both sizes are divisors below, so without a positive size the full 0..1 range is returned.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) {
    return {0, 0, 1, 1};
  }
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  // A 64-pixel-wide rect at x = 128 in a 256-pixel-wide texture gives x 0.5 and width 0.25.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::FromTexture(const std::shared_ptr<const Texture>& texture) {
  if (!texture) {
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return sprite;
}

}  // namespace engine
