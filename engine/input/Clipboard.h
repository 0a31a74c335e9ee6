#pragma once

#include <string>

namespace engine {

// The system clipboard while SDL's video runs; headless, a clipboard of this process alone.
// Main thread only.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace engine
