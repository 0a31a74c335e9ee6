#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/input/TextInputQueue.h"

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

// Finger ids are large and arbitrary; a finger gets the lowest free touch index while it is down.
std::map<SDL_FingerID, int>& Touches() {
  static std::map<SDL_FingerID, int> touches;
  return touches;
}

int PressTouch(SDL_FingerID finger) {
  auto& touches = Touches();
  if (auto it = touches.find(finger); it != touches.end()) {
    return it->second;
  }
  int index = 0;
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& entry : touches) {
      if (entry.second == index) {
        taken = true;
        ++index;
        break;
      }
    }
  }
  touches[finger] = index;
  return index;
}

// The window the game last heard from: some touch drivers send fingers without their window.
Uint32 gLastWindowId = 0;

SDL_Window* FingerWindow(Uint32 windowId) {
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    gLastWindowId = windowId;
    return window;
  }
  if (SDL_Window* window = SDL_GetKeyboardFocus()) {
    return window;
  }
  return SDL_GetWindowFromID(gLastWindowId);
}

Vector2 Map(float x, float y) { return gMapping ? gMapping(x, y) : Vector2{x, y}; }

// The editing key a key press stands for; None for keys that only type (their text comes as
// SDL_TEXTINPUT).
TextInputEvent::Key EditingKey(const SDL_Keysym& sym) {
  using Key = TextInputEvent::Key;
  const bool command = (sym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (sym.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Submit;
    case SDLK_a: return command ? Key::SelectAll : Key::None;
    case SDLK_c: return command ? Key::Copy : Key::None;
    case SDLK_x: return command ? Key::Cut : Key::None;
    case SDLK_v: return command ? Key::Paste : Key::None;
    default: return Key::None;
  }
}
}  // namespace

void SdlInput::SetTextInputActive(bool active) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    return;
  }
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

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
        gLastWindowId = e.button.windowID;
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        const int button = ButtonIndex(e.button.button);
        InputQueue::Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, -1 - button,
                          Map(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), button, {}});
        break;
      }
      case SDL_WINDOWEVENT:
        gLastWindowId = e.window.windowID;
        break;
      case SDL_MOUSEMOTION:
        gLastWindowId = e.motion.windowID;
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        InputQueue::Push(
            {PointerEvent::Type::Move, -1, Map(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0, {}});
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputQueue::Push({PointerEvent::Type::Scroll, -1,
                          Map(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), 0,
                          Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip});
        break;
      }
      case SDL_TEXTINPUT:
        TextInputQueue::Push({TextInputEvent::Type::Text, e.text.text, TextInputEvent::Key::None, false});
        break;
      case SDL_KEYDOWN:
        if (const TextInputEvent::Key key = EditingKey(e.key.keysym); key != TextInputEvent::Key::None) {
          TextInputQueue::Push({TextInputEvent::Type::Key, {}, key, (e.key.keysym.mod & KMOD_SHIFT) != 0});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const bool down = e.type == SDL_FINGERDOWN;
        const auto known = Touches().find(e.tfinger.fingerId);
        if (!down && known == Touches().end()) {
          break;  // only fingers that went down here are followed
        }
        const PointerEvent::Type type = down                       ? PointerEvent::Type::Down
                                        : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                 : PointerEvent::Type::Move;
        SDL_Window* window = FingerWindow(e.tfinger.windowID);
        if (window == nullptr) {
          if (down) {
            Log::Warning("[Input] a touch came without a window to place it in; ignored");
          } else if (type == PointerEvent::Type::Up) {
            Touches().erase(known);
          }
          break;
        }
        const int index = down ? PressTouch(e.tfinger.fingerId) : known->second;
        if (type == PointerEvent::Type::Up) {
          Touches().erase(known);
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        InputQueue::Push(
            {type, index, Map(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)), 0, {}});
        break;
      }
      default:
        break;
    }
  }
  return quit;
}

}  // namespace engine
