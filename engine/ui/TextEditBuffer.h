#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text of a one-line input field with its caret and selection, edited in whole UTF-8
// characters. Positions are byte offsets that always sit on a character boundary; the
// selection runs between the anchor and the caret. Control characters never enter the text,
// and it never grows beyond the limit of characters (0: no limit).
class TextEditBuffer {
 public:
  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit) and puts the caret at its end.
  void SetText(std::string_view text);
  std::size_t characterLimit() const { return limit_; }
  // Cuts the text when it is longer.
  void SetCharacterLimit(std::size_t limit);
  std::size_t characterCount() const { return CountCharacters(text_); }

  std::size_t caret() const { return caret_; }
  std::size_t selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const;

  // Puts in text for the selection, as much of it as the limit leaves room for. True when the
  // text changed.
  bool Insert(std::string_view typed);
  // Removes the selection, or else the character before (after) the caret.
  bool Backspace();
  bool Delete();
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void MoveHome(bool extend);
  void MoveEnd(bool extend);
  void SelectAll();

  static std::size_t CountCharacters(std::string_view text);

 private:
  void MoveTo(std::size_t position, bool extend);
  bool EraseSelection();
  std::size_t PreviousBoundary(std::size_t position) const;
  std::size_t NextBoundary(std::size_t position) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t limit_ = 0;
};

}  // namespace engine
