#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/input/TextInputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TextEditBuffer.h"

namespace engine {

class Graphic;
class RectTransform;
class SceneObject;
class Text;

// A one-line text field: a click gives it the focus and the text input, and the focused field
// takes the typed text and the editing keys (backspace, delete, caret and shift-selection
// moves, select all, copy, cut, paste, submit) within its character limit. A press anywhere
// else, or the field being disabled, takes the focus away. The text shows as plain text (no
// markup), left-aligned; caret and selection are children of the text's object that the field
// moves along its left-middle line.
class InputField : public Component, public IPointerClickHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  Ref<RectTransform> caret;
  Ref<RectTransform> selectionHighlight;
  bool interactable = true;
  Event<const std::string&> onValueChanged;  // an edit changed the text
  Event<const std::string&> onSubmit;        // the submit key, with the text

  const std::string& text() const { return buffer_.text(); }
  // Replaces the text (cut to the limit) without raising onValueChanged.
  void SetText(std::string_view text);
  std::size_t characterLimit() const { return buffer_.characterLimit(); }
  void SetCharacterLimit(std::size_t limit);
  const TextEditBuffer& buffer() const { return buffer_; }

  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  static InputField* focused();

  // Hands the TextInputQueue's waiting events to the focused field; without one they are
  // dropped (EventSystem::Process calls this after the pointer events).
  static void ProcessTextInput();
  // A press that lands outside the focused field takes its focus away.
  static void OnPointerPressed(SceneObject* hit);

  void OnPointerClick(PointerEventData& data) override;
  void CopyStateFrom(const Component& original) override;
  void MapReferences(const CloneMap& copies) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Handle(const TextInputEvent& event);
  void Changed();
  // Shows the text, placeholder, caret and selection as they are now.
  void UpdateVisuals();
  float OffsetOf(std::size_t position) const;

  TextEditBuffer buffer_;
};

}  // namespace engine
