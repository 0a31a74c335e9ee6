#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/input/InputQueue.h"

namespace engine {

namespace {
SdlInput::WindowToScreen gMapping;

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return 3;
  }
}

// Finger ids are large and arbitrary; pointers get the lowest free touch index.
int TouchIndex(SDL_FingerID finger, bool release) {
  static std::map<SDL_FingerID, int> indices;
  auto it = indices.find(finger);
  int index = 0;
  if (it != indices.end()) {
    index = it->second;
  } else {
    for (bool taken = true; taken; ) {
      taken = false;
      for (const auto& entry : indices) {
        if (entry.second == index) {
          taken = true;
          ++index;
          break;
        }
      }
    }
    indices[finger] = index;
  }
  if (release) {
    indices.erase(finger);
  }
  return index;
}

Vector2 Map(float x, float y) { return gMapping ? gMapping(x, y) : Vector2{x, y}; }
}  // namespace

void SdlInput::SetWindowToScreen(WindowToScreen mapping) { gMapping = std::move(mapping); }

bool SdlInput::Pump() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return false;
  }
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        const int button = ButtonIndex(e.button.button);
        InputQueue::Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, -1 - button,
                          Map(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), button});
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        InputQueue::Push({PointerEvent::Type::Move, -1, Map(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        int w = 0, h = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID)) {
          SDL_GetWindowSize(window, &w, &h);
        }
        const PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                        : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                 : PointerEvent::Type::Move;
        const int index = TouchIndex(e.tfinger.fingerId, type == PointerEvent::Type::Up);
        InputQueue::Push({type, index, Map(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)), 0});
        break;
      }
      default:
        break;
    }
  }
  return quit;
}

}  // namespace engine
