#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/DialogBase.h"
#include "game/ui/DialogID.h"

namespace engine {
class Canvas;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ProgressBar;
class ScrollViewAutoScroll;
class UIButtonPro;

// The pieces view templates are built from in code: a dialog's root, a centred child
// rectangle, a centred label, a coloured image and an image button.
class ViewBuilder {
 public:
  // The icons a label draws for "<sprite=N>": N counts the sheet's sprites.
  static constexpr const char* TextSpritesPath = "Sprites/UI/TextSprites";

  // The placeholder look shared by the templates built in code.
  static constexpr engine::Color PanelColor{0.96f, 0.93f, 0.84f, 1.0f};
  static constexpr engine::Color ConfirmColor{0.36f, 0.72f, 0.25f, 1.0f};
  static constexpr engine::Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};
  static constexpr engine::Color InkColor{0.18f, 0.18f, 0.18f, 1.0f};
  // Behind a dialog that brings its own dimming.
  static constexpr engine::Color BackdropColor{0.0f, 0.0f, 0.0f, 0.7f};
  static constexpr engine::Color TrackColor{0.25f, 0.25f, 0.25f, 1.0f};

  // Stretches the root over the screen and gives it a canvas of its own on the dialog layer.
  static engine::Ref<engine::Canvas> DialogRoot(engine::SceneObject& root);
  // The dialog's root with its dialog component of the id.
  template <class T>
  static engine::Ref<T> Dialog(engine::SceneObject& root, DialogID id) {
    DialogRoot(root);
    engine::Ref<T> dialog = root.AddComponent<T>();
    dialog->_dialogId = id;
    return dialog;
  }
  // Switches the object a piece sits on, when there is the piece.
  template <class Part>
  static void SetActive(const engine::Ref<Part>& part, bool active) {
    if (part) {
      part->sceneObject().SetActive(active);
    }
  }
  // The renderer's luminance grey, for locked or sleeping pictures.
  static const std::shared_ptr<engine::Material>& GreyMaterial();
  // The dialog's "Content" panel in the middle of the screen, its title along the top; the
  // title's label goes to titleLabel when given.
  static engine::Ref<engine::SceneObject> Panel(engine::SceneObject& root, engine::Vector2 size, const char* title,
                                                engine::Ref<engine::Text>* titleLabel = nullptr);
  // A button with its white label.
  static engine::Ref<UIButtonPro> TextButton(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                             engine::Vector2 size, const engine::Color& color, const char* label);
  // Closes the dialog on a click of the button, after the action when there is one; a dialog
  // already closing runs it no more, so a second press pays nothing twice.
  static engine::Event<>::Token CloseOnClick(UIButtonPro& button, DialogBase& dialog, std::function<void()> action = {});
  static engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                                engine::Vector2 size);
  // A progress bar: a dark track with a fill of the colour from its left edge.
  static engine::Ref<ProgressBar> Bar(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, const engine::Color& color);
  // The object a piece sits on, for views that switch it on and off.
  static engine::Ref<engine::SceneObject> ObjectOf(const engine::Component& piece) {
    return engine::Ref<engine::SceneObject>(&piece.sceneObject());
  }
  // Switches a view's object when the view has it.
  static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
      object->SetActive(active);
    }
  }
  static engine::Ref<engine::Text> Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size, float fontSize, const engine::Color& color,
                                         const std::string& text = {});
  static engine::Ref<engine::Image> Picture(engine::SceneObject& parent, const std::string& name,
                                            engine::Vector2 position, engine::Vector2 size, const engine::Color& color);
  // A tappable image: the image is the button's graphic.
  static engine::Ref<UIButtonPro> Button(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size, const engine::Color& color);
  // A white one-line text field with its caret, selection and grey hint, empty.
  static engine::Ref<engine::InputField> InputField(engine::SceneObject& parent, const std::string& name,
                                                    engine::Vector2 position, engine::Vector2 size, float fontSize,
                                                    const std::string& hint);
  // Makes the view a vertical scroll view over the content, with the auto-scroll that brings a
  // part of it into view; clamped stops at the content's ends instead of springing back.
  static engine::Ref<ScrollViewAutoScroll> VerticalScroll(engine::SceneObject& view, engine::SceneObject& content,
                                                          bool clamped = false);
};

}  // namespace game
