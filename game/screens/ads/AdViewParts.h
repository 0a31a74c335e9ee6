#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The pieces the ad views are built of: a child at a position with a size, a centred label and
// a coloured button.
struct AdViewParts {
  static engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                                engine::Vector2 size);
  static engine::Ref<engine::Text> Label(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, float fontSize, const engine::Color& color, std::string text);
  static engine::Ref<UIButtonPro> Button(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, const engine::Color& color);
};

}  // namespace game
