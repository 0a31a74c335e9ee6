#pragma once

#include <string>

namespace engine {

// One keyboard change for text editing: text the system composed from the keys (and its input
// method), or an editing key. The focused input field takes them (see InputField).
struct TextInputEvent {
  enum class Type { Text, Key };
  enum class Key { None, Backspace, Delete, Left, Right, Home, End, Submit, SelectAll, Copy, Cut, Paste };
  Type type = Type::Text;
  std::string text;  // Text: UTF-8
  Key key = Key::None;
  bool shift = false;  // Left, Right, Home, End: extend the selection instead of dropping it
};

}  // namespace engine
