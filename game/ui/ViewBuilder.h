#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonPro;

// The pieces view templates are built from in code: a dialog's root, a centred child
// rectangle, a centred label, a coloured image and an image button.
class ViewBuilder {
 public:
  // The placeholder look shared by the templates built in code.
  static constexpr engine::Color PanelColor{0.96f, 0.93f, 0.84f, 1.0f};
  static constexpr engine::Color ConfirmColor{0.36f, 0.72f, 0.25f, 1.0f};
  static constexpr engine::Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};
  static constexpr engine::Color InkColor{0.18f, 0.18f, 0.18f, 1.0f};

  // Stretches the root over the screen and gives it a canvas of its own on the dialog layer.
  static engine::Ref<engine::Canvas> DialogRoot(engine::SceneObject& root);
  static engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                                engine::Vector2 size);
  static engine::Ref<engine::Text> Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size, float fontSize, const engine::Color& color);
  static engine::Ref<engine::Image> Picture(engine::SceneObject& parent, const std::string& name,
                                            engine::Vector2 position, engine::Vector2 size, const engine::Color& color);
  // A tappable image: the image is the button's graphic.
  static engine::Ref<UIButtonPro> Button(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size, const engine::Color& color);
};

}  // namespace game
