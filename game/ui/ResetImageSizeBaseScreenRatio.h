#pragma once

#include "engine/scene/Component.h"

namespace game {

// Scales its rectangle with the screen height against the reference height, keeping its
// aspect, when created.
class ResetImageSizeBaseScreenRatio : public engine::Component {
 public:
  float BASE_SCREEN_HEIGHT = 1920.0f;
  float BASE_SCREEN_WIDTH = 1080.0f;  // kept with the height; the scale follows the height only

 protected:
  void OnCreate() override;
};

}  // namespace game
