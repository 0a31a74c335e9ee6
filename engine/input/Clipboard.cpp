#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& LocalText() {
  static std::string text;
  return text;
}
bool HasSystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string Clipboard::Text() {
  if (!HasSystemClipboard()) {
    return LocalText();
  }
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

void Clipboard::SetText(const std::string& text) {
  if (!HasSystemClipboard()) {
    LocalText() = text;
    return;
  }
  SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
