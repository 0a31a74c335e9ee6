#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The pieces view templates are built from in code: placed children, labels, images, buttons.
class TemplateParts {
 public:
  // A child centred on its parent's anchor, at the position (canvas pixels) with that size.
  static engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                                engine::Vector2 size);
  static engine::Ref<engine::Text> Label(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, float fontSize, const engine::Color& color);
  static engine::Ref<engine::Image> Picture(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                            engine::Vector2 size, const engine::Color& color);
  // A tappable image: the image is the button's graphic.
  static engine::Ref<UIButtonPro> Button(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, const engine::Color& color);
};

}  // namespace game
