/*
 * Edits UTF-8 text through a caret and an anchor, both byte offsets. Incoming text passes through
 * Clean, which filters it and applies the limit before it is stored. Deletions all end in
 * EraseSelection: with nothing selected, Backspace and Delete first stretch the selection over one
 * neighbouring character.
 */
#include "engine/ui/TextEditBuffer.h"

namespace engine {

namespace {
// Bytes of the form 10xxxxxx continue a character begun earlier; any other byte starts one.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
bool IsControl(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return b < 0x20 || b == 0x7F;
}

// The typed text without control characters, cut to at most `room` characters.
std::string Clean(std::string_view typed, std::size_t room, bool limited) {
  std::string kept;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t end = i + 1;
    // Takes the lead byte with its continuation bytes, so a character is kept or dropped whole.
    while (end < typed.size() && IsContinuation(typed[end])) {
      ++end;
    }
    // A continuation byte can stand here only at the very start of the input, with no lead byte
    // before it, and is dropped with those that follow.
    if (!IsControl(typed[i]) && !IsContinuation(typed[i])) {
      if (limited && characters == room) {
        break;
      }
      kept.append(typed.substr(i, end - i));
      ++characters;
    }
    i = end;
  }
  return kept;
}
}  // namespace

std::size_t TextEditBuffer::CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) {
    count += IsContinuation(byte) ? 0 : 1;
  }
  return count;
}

void TextEditBuffer::SetText(std::string_view text) {
  // The flag is needed because a room of 0 otherwise means a full field, not an unlimited one.
  text_ = Clean(text, limit_, limit_ != 0);
  caret_ = anchor_ = text_.size();
}

void TextEditBuffer::SetCharacterLimit(std::size_t limit) {
  limit_ = limit;
  if (limit_ != 0 && characterCount() > limit_) {
    // Clean builds a separate string before text_ is assigned, so passing the buffer its own text
    // works. The caret moves to the end and any selection is lost.
    SetText(text_);
  }
}

std::string TextEditBuffer::selectedText() const {
  return text_.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

bool TextEditBuffer::Insert(std::string_view typed) {
  const std::size_t kept = characterCount() - CountCharacters(selectedText());
  // The selected characters are about to go, so they count as room: a limit of 10 with 8
  // characters, 3 of them selected, leaves 5. The comparison keeps the unsigned subtraction from
  // wrapping.
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  const std::string clean = Clean(typed, room, limit_ != 0);
  if (clean.empty()) {
    return false;  // a full field keeps its selection rather than losing it to nothing
  }
  EraseSelection();
  // EraseSelection has left the caret where the selection began, so the new text takes its place.
  text_.insert(caret_, clean);
  caret_ = anchor_ = caret_ + clean.size();
  return true;
}

bool TextEditBuffer::EraseSelection() {
  if (!hasSelection()) {
    return false;
  }
  const std::size_t begin = selectionBegin();
  text_.erase(begin, selectionEnd() - begin);
  caret_ = anchor_ = begin;
  return true;
}

bool TextEditBuffer::Backspace() {
  if (EraseSelection()) {
    return true;
  }
  if (caret_ == 0) {
    return false;
  }
  // In "aé" with the caret at byte 3, the anchor goes to 1 and both bytes of the é are erased.
  anchor_ = PreviousBoundary(caret_);
  return EraseSelection();
}

bool TextEditBuffer::Delete() {
  if (EraseSelection()) {
    return true;
  }
  if (caret_ == text_.size()) {
    return false;
  }
  anchor_ = NextBoundary(caret_);
  return EraseSelection();
}

// The position must already be a character boundary, as nothing here checks it. Leaving the anchor
// behind is what extends the selection.
void TextEditBuffer::MoveTo(std::size_t position, bool extend) {
  caret_ = position;
  if (!extend) {
    anchor_ = position;
  }
}

void TextEditBuffer::MoveLeft(bool extend) {
  // Without shift, a selection collapses to its start rather than moving further.
  MoveTo(hasSelection() && !extend ? selectionBegin() : PreviousBoundary(caret_), extend);
}

void TextEditBuffer::MoveRight(bool extend) {
  MoveTo(hasSelection() && !extend ? selectionEnd() : NextBoundary(caret_), extend);
}

void TextEditBuffer::MoveHome(bool extend) { MoveTo(0, extend); }

void TextEditBuffer::MoveEnd(bool extend) { MoveTo(text_.size(), extend); }

void TextEditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

std::size_t TextEditBuffer::PreviousBoundary(std::size_t position) const {
  if (position == 0) {
    return 0;
  }
  --position;
  while (position > 0 && IsContinuation(text_[position])) {
    --position;
  }
  return position;
}

std::size_t TextEditBuffer::NextBoundary(std::size_t position) const {
  if (position >= text_.size()) {
    return text_.size();
  }
  ++position;
  while (position < text_.size() && IsContinuation(text_[position])) {
    ++position;
  }
  return position;
}

}  // namespace engine
