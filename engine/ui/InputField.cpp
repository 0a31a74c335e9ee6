/*
 * Routes typed text and editing keys to the one focused field and keeps its visuals in step with
 * its edit buffer. A click makes a field take the shared focus and turn text input on;
 * ProcessTextInput then passes queued events to Handle, which edits buffer_, raises the events and
 * refreshes the visuals. buffer_ is the source of the text: the label, placeholder, caret and
 * highlight are derived from it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/input/SdlInput.h"
#include "engine/input/TextInputQueue.h"
#include "engine/render/Font.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The single focus shared by all fields, built on first use so it does not depend on the order of
// static initialisation.
Ref<InputField>& Focus() {
  static Ref<InputField> focus;
  return focus;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) {
    object->SetActive(shown);
  }
}

// Pins a rectangle to its parent's left-middle line, its left edge at x.
void PlaceOnLine(RectTransform& rt, float x) {
  // With both anchors and the pivot at the same height on the left, anchoredPosition.x is the left
  // edge's distance from the parent's left edge. The y offset is kept.
  rt.anchorMin = rt.anchorMax = {0.0f, 0.5f};
  rt.pivot = {0.0f, 0.5f};
  rt.anchoredPosition = {x, rt.anchoredPosition.y};
}
}  // namespace

void InputField::SetText(std::string_view text) {
  buffer_.SetText(text);
  UpdateVisuals();
}

void InputField::SetCharacterLimit(std::size_t limit) {
  buffer_.SetCharacterLimit(limit);
  UpdateVisuals();
}

bool InputField::isFocused() const { return Focus().Get() == this; }

InputField* InputField::focused() { return Focus().Get(); }

void InputField::ActivateInputField() {
  // A click on the field that already has the focus stops here, so its caret stays where it is.
  if (isFocused() || !interactable || !isActive()) {
    return;
  }
  // The previous field must let go before the focus moves: it does nothing once it is not focused,
  // and its deactivation turns text input off, which would undo the activation below if it came
  // later.
  if (InputField* previous = focused()) {
    previous->DeactivateInputField();
  }
  Focus() = Ref<InputField>(this);
  buffer_.MoveEnd(false);
  SdlInput::SetTextInputActive(true);
  UpdateVisuals();
  // From here on typed text reaches the field: a player driven from outside waits for this.
  Log::Debug("[InputField] " + sceneObject().name() + " takes the typed text");
}

void InputField::DeactivateInputField() {
  if (!isFocused()) {
    return;
  }
  // Cleared before UpdateVisuals, which reads isFocused() to hide the caret and highlight.
  Focus() = Ref<InputField>();
  SdlInput::SetTextInputActive(false);
  UpdateVisuals();
}

void InputField::ProcessTextInput() {
  for (const TextInputEvent& event : TextInputQueue::Drain()) {
    // A handler (onSubmit closing a dialog, say) may take the focus away between events.
    if (InputField* field = focused()) {
      field->Handle(event);
    }
  }
}

void InputField::OnPointerPressed(SceneObject* hit) {
  InputField* field = focused();
  if (field == nullptr) {
    return;
  }
  // Walks up from the hit object, so a press on a child of the field keeps the focus. A null hit
  // skips the loop and drops it.
  for (SceneObject* at = hit; at != nullptr; at = at->parent().Get()) {
    if (at == &field->sceneObject()) {
      return;
    }
  }
  field->DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::Handle(const TextInputEvent& event) {
  using Key = TextInputEvent::Key;
  if (event.type == TextInputEvent::Type::Text) {
    if (buffer_.Insert(event.text)) {
      Changed();
    }
    UpdateVisuals();
    return;
  }
  // Set only by edits; caret moves and copying refresh the visuals without raising onValueChanged.
  bool changed = false;
  switch (event.key) {
    case Key::Backspace: changed = buffer_.Backspace(); break;
    case Key::Delete: changed = buffer_.Delete(); break;
    case Key::Left: buffer_.MoveLeft(event.shift); break;
    case Key::Right: buffer_.MoveRight(event.shift); break;
    case Key::Home: buffer_.MoveHome(event.shift); break;
    case Key::End: buffer_.MoveEnd(event.shift); break;
    case Key::SelectAll: buffer_.SelectAll(); break;
    case Key::Copy:
      if (buffer_.hasSelection()) Clipboard::SetText(buffer_.selectedText());
      break;
    case Key::Cut:
      if (buffer_.hasSelection()) {
        // Copied before Backspace, while the selection still exists.
        Clipboard::SetText(buffer_.selectedText());
        changed = buffer_.Backspace();
      }
      break;
    case Key::Paste: changed = buffer_.Insert(Clipboard::Text()); break;
    case Key::Submit: {
      // A copy, so listeners that set the text do not change the string they are being given.
      const std::string submitted = buffer_.text();
      onSubmit.Invoke(submitted);
      return;
    }
    case Key::None: break;
  }
  if (changed) {
    Changed();
  }
  UpdateVisuals();
}

void InputField::Changed() {
  const std::string now = buffer_.text();  // a listener may set the text again
  Log::Debug("[InputField] " + sceneObject().name() + " holds " + std::to_string(now.size()) + " bytes");
  onValueChanged.Invoke(now);
}

// Measures the text before a byte position in the label's font, at its size rounded to whole
// units, to find where the caret stands. A position past the end measures the whole text; without
// a label or font the offset is 0.
float InputField::OffsetOf(std::size_t position) const {
  if (!textComponent || position == 0) {
    return 0.0f;
  }
  const std::shared_ptr<Font> font =
      Font::Get(static_cast<int>(std::lround(textComponent->fontSize)), textComponent->fontPath);
  return font ? font->MeasureWidth(std::string_view(buffer_.text()).substr(0, position)) : 0.0f;
}

void InputField::UpdateVisuals() {
  if (Text* label = textComponent.Get()) {
    // Typed markup must show as it is, and the offsets from OffsetOf hold only for a single line.
    label->richText = false;
    label->wrap = false;
    if (label->text != buffer_.text()) {
      label->text = buffer_.text();
    }
  }
  if (placeholder) {
    SetShown(Ref<SceneObject>(&placeholder->sceneObject()), buffer_.text().empty());
  }
  const bool focusedNow = isFocused();
  if (RectTransform* rt = caret.Get()) {
    // The caret and the highlight exclude each other: a selection hides the caret and shows the
    // highlight.
    SetShown(Ref<SceneObject>(&rt->sceneObject()), focusedNow && !buffer_.hasSelection());
    PlaceOnLine(*rt, OffsetOf(buffer_.caret()));
  }
  if (RectTransform* rt = selectionHighlight.Get()) {
    SetShown(Ref<SceneObject>(&rt->sceneObject()), focusedNow && buffer_.hasSelection());
    const float begin = OffsetOf(buffer_.selectionBegin());
    PlaceOnLine(*rt, begin);
    // Offsets of 30 and 75 give a highlight at 30 that is 45 wide.
    rt->sizeDelta = {OffsetOf(buffer_.selectionEnd()) - begin, rt->sizeDelta.y};
  }
}

void InputField::OnLateUpdate() {
  // The field may have been set up in a template before its children were assigned.
  if (textComponent && textComponent->text != buffer_.text()) {
    UpdateVisuals();
  }
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::CopyStateFrom(const Component& original) {
  // Event listeners are not copied. The references still name the original's objects until
  // MapReferences replaces them.
  CopyMembers(*this, original, &InputField::textComponent, &InputField::placeholder, &InputField::caret,
              &InputField::selectionHighlight, &InputField::interactable, &InputField::buffer_);
  buffer_.MoveEnd(false);
}

void InputField::MapReferences(const CloneMap& copies) {
  // Without this mapping the copy would write into the original's label and move its caret.
  textComponent = copies.Map(textComponent);
  placeholder = copies.Map(placeholder);
  caret = copies.Map(caret);
  selectionHighlight = copies.Map(selectionHighlight);
}

}  // namespace engine
