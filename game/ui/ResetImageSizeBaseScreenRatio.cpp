/*
 * Resizes the rectangle once, at creation: with reference height 1920 and a screen height of 960,
 * 200 by 100 becomes 100 by 50.
 */
#include "game/ui/ResetImageSizeBaseScreenRatio.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace game {

void ResetImageSizeBaseScreenRatio::OnCreate() {
  engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(sceneObject());
  if (!rect) {
    return;
  }
  const engine::Vector2 old = rect->size();
  // Both values are divisors below.
  if (old.y <= 0.0f || BASE_SCREEN_HEIGHT <= 0.0f) {
    return;
  }
  const float height = old.y / BASE_SCREEN_HEIGHT * static_cast<float>(engine::Screen::height());
  rect->SetSize({height * old.x / old.y, height});
}

}  // namespace game
