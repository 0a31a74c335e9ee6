/*
 * Holds the current screen size, which starts at the reference resolution and never drops below 1
 * on either side.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int gWidth = Screen::kReferenceWidth;
int gHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

}  // namespace engine
