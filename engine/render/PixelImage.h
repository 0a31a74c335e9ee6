#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// RGBA pixels in memory, 8 bits a channel, rows from the top. Textures keep one so effects
// (grey, colour blend) can be made from their pixels, and screenshots come back as one.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  PixelImage() = default;
  PixelImage(int w, int h, const Color& fill = Color::clear());

  bool empty() const { return width <= 0 || height <= 0; }
  // Transparent black outside the image.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  // Alpha-blends c over the pixel.
  void BlendPixel(int x, int y, const Color& c);
  void FillRect(int x, int y, int w, int h, const Color& c);

  // PNG through SDL_image; false (with a log line) on failure.
  bool SavePng(const std::string& path) const;
  // An empty image (with a log line) when the file is missing or not a picture.
  static PixelImage Load(const std::string& path);
  // The same from a picture file's bytes (a download); `what` names them in the log line.
  static PixelImage Decode(std::string_view bytes, const std::string& what);
};

}  // namespace engine
