#pragma once

// Reading the map in the game's screenshots by its placeholder colours.

#include <cmath>

#include "engine/math/Color.h"
#include "engine/render/PixelImage.h"

namespace tests {

inline bool Near(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

// The share of sampled pixels of that colour.
inline double Share(const engine::PixelImage& shot, const engine::Color& color) {
  int matching = 0;
  int sampled = 0;
  for (int y = 0; y < shot.height; y += 8) {
    for (int x = 0; x < shot.width; x += 8) {
      matching += Near(shot.GetPixel(x, y), color) ? 1 : 0;
      ++sampled;
    }
  }
  return static_cast<double>(matching) / sampled;
}

}  // namespace tests
