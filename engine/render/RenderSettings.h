#pragma once

#include <string>

namespace engine {

struct RenderSettings {
  // The fixed reference resolution everything is laid out and drawn at; a window shows it
  // scaled to fit, keeping its aspect.
  int width = 1080;
  int height = 1920;
  // Draw off-screen even where there is a display (tests, tools, --screenshot runs).
  bool headless = false;
  std::string title = "Tycoon";
  // Largest share of the display's width and height the window takes.
  float windowDesktopShare = 0.9f;
};

}  // namespace engine
