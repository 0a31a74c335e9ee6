#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

PixelImage::PixelImage(int w, int h, const Color& fill) : width(std::max(0, w)), height(std::max(0, h)) {
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  FillRect(0, 0, width, height, fill);
}

Color PixelImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return Color::clear();
  }
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

void PixelImage::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  rgba[i] = c.R8();
  rgba[i + 1] = c.G8();
  rgba[i + 2] = c.B8();
  rgba[i + 3] = c.A8();
}

void PixelImage::BlendPixel(int x, int y, const Color& c) {
  const Color d = GetPixel(x, y);
  const float a = c.a + d.a * (1.0f - c.a);
  if (a <= 0.0f) {
    SetPixel(x, y, Color::clear());
    return;
  }
  SetPixel(x, y, {(c.r * c.a + d.r * d.a * (1.0f - c.a)) / a, (c.g * c.a + d.g * d.a * (1.0f - c.a)) / a,
                  (c.b * c.a + d.b * d.a * (1.0f - c.a)) / a, a});
}

void PixelImage::FillRect(int x, int y, int w, int h, const Color& c) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      SetPixel(px, py, c);
    }
  }
}

bool PixelImage::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Error(Format("[Render] nothing to save to {0}", path));
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(Format("[Render] cannot wrap pixels: {0}", SDL_GetError()));
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    Log::Error(Format("[Render] cannot write {0}: {1}", path, IMG_GetError()));
  }
  return ok;
}

namespace {

// Takes the surface; an empty image (with a log line naming `what`) when it cannot be converted.
PixelImage FromSurface(SDL_Surface* loaded, const std::string& what) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    Log::Error(Format("[Render] cannot convert picture {0}: {1}", what, SDL_GetError()));
    return {};
  }
  PixelImage image(converted->w, converted->h);
  for (int y = 0; y < converted->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
    std::copy(row, row + converted->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * converted->w * 4);
  }
  SDL_FreeSurface(converted);
  return image;
}

}  // namespace

PixelImage PixelImage::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error(Format("[Render] cannot read picture {0}: {1}", path, IMG_GetError()));
    return {};
  }
  return FromSurface(loaded, path);
}

PixelImage PixelImage::Decode(std::string_view bytes, const std::string& what) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error(Format("[Render] no picture in {0}: {1} bytes", what, bytes.size()));
    return {};
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!loaded) {
    Log::Error(Format("[Render] cannot decode picture {0}: {1}", what, IMG_GetError()));
    return {};
  }
  return FromSurface(loaded, what);
}

}  // namespace engine
