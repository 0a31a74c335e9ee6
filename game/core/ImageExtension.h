#pragma once

#include <memory>

#include "engine/ui/Image.h"

namespace game {

class ImageExtension {
 public:
  // Clears the sprite before setting it, so that setting the same sprite again still redraws.
  static void SetSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite) {
    image.sprite = nullptr;
    image.sprite = std::move(sprite);
  }
};

}  // namespace game
