/*
 * Plays taps, typed text and keys into a text field over whole application frames, then checks its
 * text, focus, caret, selection and callbacks. Scripted input is queued and takes effect as frames
 * run, so results are read after RunFrames. The focused field, the clipboard and the input queues
 * are reached through static functions and are not tied to one test, so the fixture releases the
 * focus and clears the queues in TearDown.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputQueue.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TextInputQueue.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;
using Key = TextInputEvent::Key;

namespace {

// A 600 x 100 field at (100, 900) and a plain image elsewhere to press on.
class InputFieldTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InstallPointerInput();
    TextInputQueue::Clear();
    Ref<Image> background = AddImage("field", canvasObject, 100, 900, 600, 100, Color::white());
    Ref<SceneObject> textObject = SceneObject::Create("text", Ref<SceneObject>(&background->sceneObject()));
    Ref<RectTransform> textRect = RectTransform::Of(*textObject);
    // Anchored to opposite corners with no extra size, the text fills the whole field.
    textRect->anchorMin = {0, 0};
    textRect->anchorMax = {1, 1};
    textRect->sizeDelta = {};
    label = textObject->AddComponent<Text>();
    // The caret and the selection are children of the text object, so their positions are measured
    // in its space.
    Ref<SceneObject> caretObject = SceneObject::Create("caret", textObject);
    caretObject->AddComponent<Image>()->color = Color::black();
    RectTransform::Of(*caretObject)->sizeDelta = {4, 60};
    Ref<SceneObject> selectionObject = SceneObject::Create("selection", textObject);
    selectionObject->AddComponent<Image>()->color = Color::blue();
    // Starts with no width; the field widens it when text is selected.
    RectTransform::Of(*selectionObject)->sizeDelta = {0, 60};
    Ref<SceneObject> placeholderObject = SceneObject::Create("placeholder", Ref<SceneObject>(&background->sceneObject()));
    Ref<Text> hint = placeholderObject->AddComponent<Text>();
    hint->text = "Write here";
    field = background->sceneObject().AddComponent<InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    field->caret = RectTransform::Of(*caretObject);
    field->selectionHighlight = RectTransform::Of(*selectionObject);
    // This comes before the listeners are added, so changes and submitted hold just what a test
    // itself causes.
    field->SetText("");
    field->onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    field->onSubmit.Add([this](const std::string& text) { submitted.push_back(text); });
    AddImage("elsewhere", canvasObject, 100, 300, 200, 200, Color::red());
  }
  void TearDown() override {
    // A test may have destroyed the field, which leaves this reference empty. Otherwise the focus
    // is given up while the field still exists.
    if (field) field->DeactivateInputField();
    EventSystem::Reset();
    ScriptedInput::Clear();
    TextInputQueue::Clear();
    UiFixture::TearDown();
  }
  void Focus() {
    // The middle of the field, which spans x 100 to 700 and y 900 to 1000.
    ScriptedInput::Tap({400, 950});
    Application::RunFrames(3);
    ASSERT_TRUE(field->isFocused());
  }
  // Reads the object's own active flag, which the field switches to show or hide the caret and the
  // highlight.
  bool Shown(const Ref<RectTransform>& rt) const { return rt->sceneObject().activeSelf(); }

  Ref<Text> label;
  Ref<InputField> field;
  std::vector<std::string> changes;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, AClickFocusesAndTypedTextShowsAsPlainText) {
  ScriptedInput::Type("hello");
  Application::RunFrames(2);
  EXPECT_EQ(field->text(), "") << "typing without focus goes nowhere";
  EXPECT_TRUE(field->placeholder->sceneObject().activeSelf());

  Focus();
  ScriptedInput::Type("<b>hi</b>");
  Application::RunFrames(2);
  EXPECT_EQ(field->text(), "<b>hi</b>");
  EXPECT_EQ(label->text, "<b>hi</b>");
  EXPECT_FALSE(label->richText) << "markup shows as typed";
  EXPECT_FALSE(field->placeholder->sceneObject().activeSelf());
  // The typed string is reported as one change, not as one per character.
  EXPECT_EQ(changes, std::vector<std::string>{"<b>hi</b>"});
}

TEST_F(InputFieldTest, CaretFollowsTheEditAndSelectionCoversTheSelectedText) {
  Focus();
  EXPECT_TRUE(Shown(field->caret));
  EXPECT_FLOAT_EQ(field->caret->anchoredPosition.x, 0.0f);
  ScriptedInput::Type("abc");
  Application::RunFrames(2);
  // Glyph widths depend on the font, so caret positions are compared with each other and not with
  // fixed numbers.
  const float afterThree = field->caret->anchoredPosition.x;
  EXPECT_GT(afterThree, 0.0f);
  ScriptedInput::Press(Key::Backspace);
  Application::RunFrames(2);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_LT(field->caret->anchoredPosition.x, afterThree);

  // With the second argument set, Home extends the selection from the caret back to the start,
  // here over "ab". While text is selected the highlight is shown instead of the caret.
  ScriptedInput::Press(Key::Home, true);
  Application::RunFrames(2);
  EXPECT_FALSE(Shown(field->caret));
  ASSERT_TRUE(Shown(field->selectionHighlight));
  EXPECT_FLOAT_EQ(field->selectionHighlight->anchoredPosition.x, 0.0f);
  EXPECT_GT(field->selectionHighlight->sizeDelta.x, 0.0f);
  // Typing replaces the selected text, so "ab" becomes "z" and the highlight goes away.
  ScriptedInput::Type("z");
  Application::RunFrames(2);
  EXPECT_EQ(field->text(), "z");
  EXPECT_FALSE(Shown(field->selectionHighlight));
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
  Focus();
  ScriptedInput::Type("copy me");
  ScriptedInput::Press(Key::SelectAll);
  ScriptedInput::Press(Key::Cut);
  Application::RunFrames(4);
  EXPECT_EQ(Clipboard::Text(), "copy me");
  EXPECT_EQ(field->text(), "");
  // Pasting does not use up the clipboard: two pastes into the emptied field give the text twice.
  ScriptedInput::Press(Key::Paste);
  ScriptedInput::Press(Key::Paste);
  Application::RunFrames(3);
  EXPECT_EQ(field->text(), "copy mecopy me");
  // The caret stands at the end after pasting, so two extending steps to the left select the last
  // two characters, "me". Copying them leaves the text as it was.
  ScriptedInput::Press(Key::Left, true);
  ScriptedInput::Press(Key::Left, true);
  ScriptedInput::Press(Key::Copy);
  Application::RunFrames(4);
  EXPECT_EQ(Clipboard::Text(), "me");
  EXPECT_EQ(field->text(), "copy mecopy me");
}

TEST_F(InputFieldTest, TheLimitHoldsForTypingAndPasting) {
  field->SetCharacterLimit(5);
  Focus();
  ScriptedInput::Type("abc");
  Application::RunFrames(2);
  // Three of the five characters are taken, so "de" is all that fits of the pasted text. The "k"
  // after it is refused and must not reach onValueChanged.
  Clipboard::SetText("defghij");
  ScriptedInput::Press(Key::Paste);
  ScriptedInput::Type("k");
  Application::RunFrames(3);
  EXPECT_EQ(field->text(), "abcde");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcde"})) << "a refused key changes nothing";
}

TEST_F(InputFieldTest, SubmitHandsOverTheTextAndKeepsTheFocus) {
  Focus();
  ScriptedInput::Type("done");
  ScriptedInput::Press(Key::Submit);
  Application::RunFrames(3);
  EXPECT_EQ(submitted, std::vector<std::string>{"done"});
  // Submitting is not a way out of the field: the user can go on typing.
  EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, APressElsewhereOrDisablingTakesTheFocusAway) {
  Focus();
  // (200, 400) is the middle of the red image. The tap is queued ahead of the typing, so the field
  // has lost the focus by the time the text arrives.
  ScriptedInput::Tap({200, 400});
  ScriptedInput::Type("lost");
  Application::RunFrames(4);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Shown(field->caret));
  EXPECT_EQ(field->text(), "");

  Focus();
  // No frame runs before the checks: deactivating the object has to release the focus at once, and
  // focused() must not keep naming a field that is switched off.
  field->sceneObject().SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(InputField::focused(), nullptr);

  field->sceneObject().SetActive(true);
  // This takes effect on the next press; the tap is the same one that Focus uses with success.
  field->interactable = false;
  ScriptedInput::Tap({400, 950});
  Application::RunFrames(3);
  EXPECT_FALSE(field->isFocused()) << "a field that does not interact never takes the focus";
}

TEST_F(InputFieldTest, ADestroyedFieldLeavesNoFocusBehind) {
  Focus();
  // The frame that follows lets the destruction take place. After it, the static focus must not
  // refer to the field that is gone.
  Destroy(Ref<SceneObject>(&field->sceneObject()));
  Application::RunFrames(1);
  EXPECT_EQ(InputField::focused(), nullptr);
  ScriptedInput::Type("nobody");
  Application::RunFrames(2);  // typed text with no field to take it is dropped
}

}  // namespace
