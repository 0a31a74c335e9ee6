#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/DialogID.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The pieces view templates are built from: a dialog's root, a placed child, a centred label, a
// coloured button.
class ViewParts {
 public:
  // Placeholder look of the dialogs.
  static constexpr engine::Color PanelColor{0.96f, 0.93f, 0.84f, 1.0f};
  static constexpr engine::Color ConfirmColor{0.36f, 0.72f, 0.25f, 1.0f};
  static constexpr engine::Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};
  static constexpr engine::Color InkColor{0.18f, 0.18f, 0.18f, 1.0f};

  // Stretches a dialog's root over the screen on its own canvas in the dialog layer.
  static void DialogRoot(engine::SceneObject& root);
  // The dialog's root with its dialog component of the id.
  template <class T>
  static engine::Ref<T> Dialog(engine::SceneObject& root, DialogID id) {
    DialogRoot(root);
    engine::Ref<T> dialog = root.AddComponent<T>();
    dialog->_dialogId = id;
    return dialog;
  }
  // The dialog's "Content" panel in the middle of the screen, its title along the top; the
  // title's label goes to titleLabel when given.
  static engine::Ref<engine::SceneObject> Panel(engine::SceneObject& root, engine::Vector2 size, const char* title,
                                                engine::Ref<engine::Text>* titleLabel = nullptr);
  // A button with its white label.
  static engine::Ref<UIButtonPro> TextButton(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                             engine::Vector2 size, const engine::Color& color, const char* label);
  // Closes the dialog on a click of the button, after the action when there is one; a dialog
  // already closing runs it no more, so a second press pays nothing twice.
  static engine::Event<>::Token CloseOnClick(UIButtonPro& button, DialogBase& dialog, std::function<void()> action = {});
  static engine::Ref<engine::SceneObject> Child(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                                engine::Vector2 size);
  static engine::Ref<engine::Text> Label(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, float fontSize, const engine::Color& color);
  static engine::Ref<UIButtonPro> Button(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                                         engine::Vector2 size, const engine::Color& color);
};

}  // namespace game
