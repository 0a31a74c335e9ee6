/*
 * Holds pictures as packed rows of four bytes a pixel in red, green, blue, alpha order, and moves
 * them to and from files through SDL_image. Load and Decode both end in FromSurface, which brings
 * a surface of whatever format into that layout. SavePng goes the other way, through a MemorySink
 * that collects the encoded bytes before they reach the disk. Failures are logged and come back as
 * an empty image or false.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {

// Bytes an SDL stream writes into memory, and where the next write goes.
struct MemorySink {
  std::vector<std::uint8_t> bytes;
  std::size_t at = 0;

  static MemorySink& Of(SDL_RWops* rw) { return *static_cast<MemorySink*>(rw->hidden.unknown.data1); }
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemorySink& sink = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.at) : Size(rw);
    // Only a place before the start is refused; one past the end is allowed, and the next Write
    // fills the gap with zeros.
    if (base + offset < 0) {
      return SDL_SetError("seek before the start");
    }
    sink.at = static_cast<std::size_t>(base + offset);
    return base + offset;
  }
  static std::size_t Read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
  static std::size_t Write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    MemorySink& sink = Of(rw);
    const std::size_t n = size * count;
    // Grows only when the write passes the end. After a seek back to 4 in 10 bytes, writing 3
    // replaces bytes 4 to 6 and keeps the size.
    if (sink.bytes.size() < sink.at + n) {
      sink.bytes.resize(sink.at + n);
    }
    std::memcpy(sink.bytes.data() + sink.at, data, n);
    sink.at += n;
    // SDL expects the number of objects written, not of bytes.
    return count;
  }
  static int Close(SDL_RWops* rw) {
    // Frees the stream alone; the sink and its bytes stay for the caller to read.
    SDL_FreeRW(rw);
    return 0;
  }

  // A stream into this sink; it frees itself when closed.
  SDL_RWops* Open() {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
      rw->size = Size;
      rw->seek = Seek;
      rw->read = Read;
      rw->write = Write;
      rw->close = Close;
      rw->type = SDL_RWOPS_UNKNOWN;
      // The stream points back at this sink, which must neither move nor be destroyed before the
      // stream is closed.
      rw->hidden.unknown.data1 = this;
    }
    return rw;
  }
};

}  // namespace

PixelImage::PixelImage(int w, int h, const Color& fill) : width(std::max(0, w)), height(std::max(0, h)) {
  // Multiplied as size_t, since the byte count of a large picture can exceed int. Negative sizes
  // have become 0 and give an empty buffer.
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  FillRect(0, 0, width, height, fill);
}

Color PixelImage::GetPixel(int x, int y) const {
  // Reading outside gives transparent and writing outside does nothing, so shapes may run over the
  // edge without clipping first.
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
  // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
  // result's. Half-opaque c over half-opaque d gives a = 0.5 + 0.5 * 0.5 = 0.75, of which c
  // supplies 0.5 / 0.75, two thirds, and d one third.
  const float a = c.a + d.a * (1.0f - c.a);
  // Both colours are fully transparent; dividing by a would be a division by zero.
  if (a <= 0.0f) {
    SetPixel(x, y, Color::clear());
    return;
  }
  SetPixel(x, y, {(c.r * c.a + d.r * d.a * (1.0f - c.a)) / a, (c.g * c.a + d.g * d.a * (1.0f - c.a)) / a,
                  (c.b * c.a + d.b * d.a * (1.0f - c.a)) / a, a});
}

// Replaces pixels, alpha included, rather than blending. A rectangle partly outside is cut: x = -5
// with w = 20 fills columns 0 to 14.
void PixelImage::FillRect(int x, int y, int w, int h, const Color& c) {
  // In 64 bits: x + w overflows int for sizes near its limit.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + w, 0, width));
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{y} + h, 0, height));
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  // The colour packed once, then filled a word a pixel.
  const std::uint8_t bytes[4] = {c.R8(), c.G8(), c.B8(), c.A8()};
  std::uint32_t word = 0;
  // Copying the bytes keeps their order in memory on any platform, and puts no alignment demand on
  // the row pointer.
  std::memcpy(&word, bytes, sizeof word);
  for (int py = y0; py < y1; ++py) {
    std::uint8_t* row = rgba.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)) * 4;
    for (int px = x0; px < x1; ++px, row += 4) {
      std::memcpy(row, &word, sizeof word);
    }
  }
}

bool PixelImage::SavePng(const std::string& path) const {
  if (empty()) {
    Log::Error(Format("[Render] nothing to save to {0}", path));
    return false;
  }
  // The surface borrows the pixels instead of copying them, so freeing it leaves rgba alone. SDL
  // asks for a non-const pointer, hence the cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(Format("[Render] cannot wrap pixels: {0}", SDL_GetError()));
    return false;
  }
  // Encoded in memory first: the encoder does not check its writes, so a full disk would
  // pass unnoticed. The file is then written and closed with every result checked.
  MemorySink png;
  SDL_RWops* stream = png.Open();
  // The 1 makes the encoder close the stream, so it is not closed again here.
  const bool encoded = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    Log::Error(Format("[Render] cannot encode {0}: {1}", path, IMG_GetError()));
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Log::Error(Format("[Render] cannot write {0}: {1}", path, std::strerror(errno)));
    return false;
  }
  errno = 0;
  // fwrite may only fill a buffer, so the flush is needed to bring out a write error while it can
  // still be reported.
  const bool flushed =
      std::fwrite(png.bytes.data(), 1, png.bytes.size(), file) == png.bytes.size() && std::fflush(file) == 0;
  // Saved before fclose, which can overwrite errno; the message below takes this value when the
  // write or flush failed, and the current errno when only the close did.
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) {
    Log::Error(Format("[Render] cannot write {0}: {1}", path, std::strerror(flushed ? errno : flushError)));
    return false;
  }
  return true;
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
    // The surface's rows may be padded, so each starts at y * pitch, while the image's start at y
    // * width * 4.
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
  // SDL takes the size as an int, so a larger buffer cannot be passed on.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error(Format("[Render] no picture in {0}: {1} bytes", what, bytes.size()));
    return {};
  }
  // The stream reads the caller's bytes in place; they need to last only until the picture is
  // decoded. The 1 in the next call closes the stream, whether decoding succeeds or not.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!loaded) {
    Log::Error(Format("[Render] cannot decode picture {0}: {1}", what, IMG_GetError()));
    return {};
  }
  return FromSurface(loaded, what);
}

}  // namespace engine
