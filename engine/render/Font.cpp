/*
 * Opens faces through SDL_ttf and keeps them in a cache keyed by path, size and style, so repeated
 * requests share one Font. Get starts the library when needed, prefers a styled file over a
 * synthetic style, and caches only faces that opened. The resulting Font measures text and
 * rasterizes it into a PixelImage.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
// Sizes outside this range are clamped: SDL_ttf misbehaves at 0 and huge sizes waste memory.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

using Key = std::tuple<std::string, int, FontStyle>;
std::map<Key, std::shared_ptr<Font>>& Cache() {
  static std::map<Key, std::shared_ptr<Font>> cache;
  return cache;
}

// The styled face file beside a regular one, or nothing.
std::string StyledFile(const std::string& path, FontStyle style) {
  // Indexed by style - 1, so the rows must follow the order of FontStyle after Normal; Normal
  // itself has no row and must not be passed.
  static const char* const kSuffixes[][2] = {{"-Bold", nullptr}, {"-Oblique", "-Italic"}, {"-BoldOblique", "-BoldItalic"}};
  const std::filesystem::path regular(path);
  for (const char* suffix : kSuffixes[static_cast<int>(style) - 1]) {
    if (suffix == nullptr) {
      continue;
    }
    std::filesystem::path styled = regular;
    // "DejaVuSans.ttf" with "-Bold" becomes "DejaVuSans-Bold.ttf" in the same folder.
    styled.replace_filename(regular.stem().string() + suffix + regular.extension().string());
    std::error_code error;
    if (std::filesystem::is_regular_file(styled, error)) {
      return styled.string();
    }
  }
  return {};
}
}  // namespace

std::shared_ptr<Font> Font::Get(int pixelSize, const std::string& path, FontStyle style) {
  // Clamped before the key is made, so requests for 600 and 512 share one cache entry.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto& cache = Cache();
  const Key key{path, pixelSize, style};
  if (const auto it = cache.find(key); it != cache.end()) {
    return it->second;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(Format("[Render] fonts unavailable: {0}", TTF_GetError()));
    return nullptr;
  }
  const std::string styled = style == FontStyle::Normal ? std::string() : StyledFile(path, style);
  TTF_Font* face = TTF_OpenFont(styled.empty() ? path.c_str() : styled.c_str(), pixelSize);
  // Synthetic styling is for the regular file only; a styled file already has the look and would
  // be thickened or slanted twice.
  if (face && styled.empty() && style != FontStyle::Normal) {
    TTF_SetFontStyle(face, (IsBold(style) ? TTF_STYLE_BOLD : 0) | (IsItalic(style) ? TTF_STYLE_ITALIC : 0));
  }
  if (!face) {
    static std::set<std::string> reported;
    // A failure is not cached, so a later Get tries the file again; the set keeps that from
    // repeating the log line.
    if (reported.insert(path).second) {
      Log::Error(Format("[Render] cannot open font {0}: {1}", path, TTF_GetError()));
    }
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(face, pixelSize));
  cache.emplace(key, font);
  return font;
}

Font::Font(TTF_Font* font, int size) : font_(font), size_(size) {
  ascent_ = TTF_FontAscent(font_);
  // SDL_ttf reports the descent as a negative number.
  descent_ = -TTF_FontDescent(font_);
  lineSkip_ = TTF_FontLineSkip(font_);
}

Font::~Font() {
  // The cache can hold fonts until static destruction, when SDL_ttf may already be shut down; a
  // face must not be closed after that.
  if (TTF_WasInit()) {
    TTF_CloseFont(font_);
  }
}

float Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) {
    return 0.0f;
  }
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) {
    return 0.0f;
  }
  return static_cast<float>(w);
}

PixelImage Font::Rasterize(std::string_view utf8) const {
  if (utf8.empty()) {
    return {};
  }
  const std::string text(utf8);
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) {
    Log::Warning(Format("[Render] cannot draw text: {0}", TTF_GetError()));
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) {
    return {};
  }
  PixelImage image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    // Copied row by row, because the surface's pitch may include padding while the image's rows
    // are packed at 4 bytes a pixel.
    std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
