/*
 * Runs a table of edits against a text buffer and compares the text and selection left behind. For
 * each row the loop makes a new buffer, sets the limit, loads the start text and applies the edit.
 * The strings mix one-byte letters with the two-byte é and three-byte €, so a step, deletion or
 * limit that counted bytes would split a character and fail.
 */
#include "engine/ui/TextEditBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::TextEditBuffer;

namespace {

// A limit of 0 means no limit, and an empty selected text means nothing is selected at the end.
struct EditCase {
  const char* name;
  const char* start;
  std::size_t limit;
  std::function<void(TextEditBuffer&)> edit;
  const char* text;
  const char* selected;
};

TEST(TextEditBuffer, EditsWholeCharactersWithinTheLimit) {
  const EditCase cases[] = {
      {"typing appends at the caret", "ab", 0, [](TextEditBuffer& b) { b.Insert("cd"); }, "abcd", ""},
      {"typing in the middle", "ad", 0,
       [](TextEditBuffer& b) {
         // Loading text leaves the caret at the end, so one step left puts it between a and d.
         b.MoveLeft(false);
         b.Insert("bc");
       },
       "abcd", ""},
      {"backspace takes a whole two-byte character", "aé", 0, [](TextEditBuffer& b) { b.Backspace(); }, "a", ""},
      {"backspace at the start does nothing", "ab", 0,
       [](TextEditBuffer& b) {
         b.MoveHome(false);
         b.Backspace();
       },
       "ab", ""},
      {"delete takes the character after the caret", "a€b", 0,
       [](TextEditBuffer& b) {
         b.MoveHome(false);
         b.MoveRight(false);
         b.Delete();
       },
       "ab", ""},
      {"shift-left selects whole characters", "x€€", 0,
       [](TextEditBuffer& b) {
         // Both steps extend the same selection from where the caret stood, covering two
         // characters in six bytes.
         b.MoveLeft(true);
         b.MoveLeft(true);
       },
       "x€€", "€€"},
      {"typing replaces the selection", "hello world", 0,
       [](TextEditBuffer& b) {
         b.MoveHome(true);
         b.Insert("bye");
       },
       "bye", ""},
      {"backspace removes the selection only", "hello", 0,
       [](TextEditBuffer& b) {
         // The caret goes before the o and the selection takes the second l. Backspace removes
         // just that l, not the one before it as well.
         b.MoveLeft(false);
         b.MoveLeft(true);
         b.Backspace();
       },
       "helo", ""},
      {"left without shift collapses a selection to its start", "abc", 0,
       [](TextEditBuffer& b) {
         b.SelectAll();
         // The caret goes to the start of the selection, not one step left of the old caret, which
         // would give "abxc".
         b.MoveLeft(false);
         b.Insert("x");
       },
       "xabc", ""},
      {"typing stops at the limit", "abc", 5, [](TextEditBuffer& b) { b.Insert("defgh"); }, "abcde", ""},
      {"the limit counts characters, not bytes", "", 3, [](TextEditBuffer& b) { b.Insert("ééééé"); }, "ééé", ""},
      {"a full field keeps its selection against more typing", "abc", 3,
       [](TextEditBuffer& b) {
         b.SelectAll();
         b.Insert("");
       },
       "abc", "abc"},
      {"a selection makes room within the limit", "abc", 3,
       [](TextEditBuffer& b) {
         // The selected text is removed before room is counted, so three of the four new
         // characters fit.
         b.SelectAll();
         b.Insert("wxyz");
       },
       "wxy", ""},
      {"control characters never enter", "", 0, [](TextEditBuffer& b) { b.Insert("a\nb\tc\x7f"); }, "abc", ""},
      {"a stray continuation byte is dropped", "", 0, [](TextEditBuffer& b) { b.Insert("\x80" "a"); }, "a", ""},
      {"setting the text cuts it to the limit", "", 2, [](TextEditBuffer& b) { b.SetText("abcdef"); }, "ab", ""},
      {"lowering the limit cuts the text", "abcdef", 0, [](TextEditBuffer& b) { b.SetCharacterLimit(4); }, "abcd", ""},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditBuffer buffer;
    // The limit comes first so that the start text is cut by it too.
    buffer.SetCharacterLimit(c.limit);
    buffer.SetText(c.start);
    c.edit(buffer);
    EXPECT_EQ(buffer.text(), c.text);
    EXPECT_EQ(buffer.selectedText(), c.selected);
    // Matters most after a cut: shortening "abcdef" to four characters must also bring the caret
    // back from the old end.
    EXPECT_LE(buffer.caret(), buffer.text().size());
    // The row that lowers the limit inside its edit still has 0 here, so its text comparison alone
    // covers the cut.
    if (c.limit != 0) {
      EXPECT_LE(buffer.characterCount(), c.limit);
    }
  }
}

}  // namespace
