#pragma once

// The game's X window, found by its process, driven with real pointer and key events from
// xdotool. Points are in the 1080 x 1920 reference screen, y down from the top left as in a
// screenshot; the window draws that screen scaled to fit and centred.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "tests/tools/tycoon/TycoonProcess.h"

namespace tests {

struct ScreenPoint {
  float x = 0;
  float y = 0;
};

// What a shell command prints; "" when it cannot run.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      text += buffer;
    }
    ::pclose(pipe);
  }
  return text;
}

// A display to open windows on and xdotool to drive them; window tests skip themselves without.
inline bool CanDriveWindows() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0' && std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

class GameWindow {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;

  // Waits up to 20 s for the process's window to show.
  explicit GameWindow(pid_t pid) {
    std::istringstream found(CommandOutput("timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(pid) +
                                           " 2>/dev/null"));
    std::string line;
    if (std::getline(found, line) && std::strtoul(line.c_str(), nullptr, 10) != 0) {
      id_ = std::to_string(std::strtoul(line.c_str(), nullptr, 10));
    }
  }
  bool Found() const { return !id_.empty(); }
  const std::string& Id() const { return id_; }

  bool Xdotool(const std::string& command) const {
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  bool Focus() const { return Xdotool("windowfocus --sync " + id_); }
  // Types the text as key presses into the focused window.
  bool Type(const std::string& text, int delayMs = 40) const {
    std::string quoted;
    for (const char c : text) {
      quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return Xdotool("type --delay " + std::to_string(delayMs) + " '" + quoted + "'");
  }
  bool Key(const std::string& name) const { return Xdotool("key " + name); }

  // Moves the pointer there. A synced move to where the pointer already is would wait for ever.
  bool MoveTo(ScreenPoint point) {
    const std::string at = InWindow(point);
    if (at.empty()) {
      return false;
    }
    if (at == pointer_) {
      return true;
    }
    if (!Xdotool("mousemove --sync --window " + id_ + " " + at)) {
      return false;
    }
    pointer_ = at;
    // The pointer is in before the press, so the press is not the one that focuses the window
    // (which the game's window drops).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
  }
  bool Tap(ScreenPoint point) { return MoveTo(point) && Xdotool("mousedown 1 sleep 0.05 mouseup 1"); }
  bool Drag(ScreenPoint from, ScreenPoint to, int steps = 6) {
    if (!MoveTo(from) || !Xdotool("mousedown 1")) {
      return false;
    }
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      if (!MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t})) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Xdotool("mouseup 1");
  }
  // Taps until the game's log holds the line, a few times at most: a tap while a dialog still
  // opens may fall beside its button, and a slow software-drawn window needs time between taps.
  bool TapUntil(const TycoonProcess& game, ScreenPoint point, const std::string& line, int tries = 8,
                std::chrono::milliseconds wait = std::chrono::milliseconds(1500)) {
    for (int i = 0; i < tries; ++i) {
      if (!Tap(point)) {
        return false;
      }
      if (game.WaitForLog(line, wait)) {
        return true;
      }
    }
    return false;
  }
  // Taps until the log holds the text once more than before the first tap: for lines a screen
  // logs each time it is entered or a dialog each time it opens.
  bool TapUntilLoggedAgain(const TycoonProcess& game, ScreenPoint point, const std::string& text, int tries = 5,
                           std::chrono::milliseconds wait = std::chrono::milliseconds(1500)) {
    const std::size_t before = game.CountInLog(text);
    for (int i = 0; i < tries; ++i) {
      if (!Tap(point)) {
        return false;
      }
      const auto deadline = std::chrono::steady_clock::now() + wait;
      while (std::chrono::steady_clock::now() < deadline) {
        if (game.CountInLog(text) > before) {
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return false;
  }

 private:
  // The reference point in window pixels, "x y"; "" when the window has no size.
  std::string InWindow(ScreenPoint point) const {
    int width = 0;
    int height = 0;
    std::istringstream geometry(CommandOutput("xdotool getwindowgeometry --shell " + id_));
    for (std::string line; std::getline(geometry, line);) {
      std::sscanf(line.c_str(), "WIDTH=%d", &width);
      std::sscanf(line.c_str(), "HEIGHT=%d", &height);
    }
    if (width <= 0 || height <= 0) {
      return "";
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float scale = std::min(w / ReferenceWidth, h / ReferenceHeight);
    const int x = static_cast<int>((w - ReferenceWidth * scale) / 2.0f + point.x * scale);
    const int y = static_cast<int>((h - ReferenceHeight * scale) / 2.0f + point.y * scale);
    return std::to_string(x) + " " + std::to_string(y);
  }

  std::string id_;
  std::string pointer_;
};

// A test of the game in its window: skipped without a display or xdotool.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanDriveWindows()) {
      GTEST_SKIP() << "no display or no xdotool";
    }
  }
  // The game's window, once it shows.
  bool FindWindow(pid_t pid) {
    window_ = std::make_unique<GameWindow>(pid);
    return window_->Found();
  }

  std::unique_ptr<GameWindow> window_;
};

}  // namespace tests
