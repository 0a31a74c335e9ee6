/*
 * Turns a JSON description of simple sprites into one sheet picture and a JSON index of where each
 * sprite lies. Generate checks the description, lays the sprites out row by row in a grid of equal
 * cells, and blends shape, emoji and label into the sheet in that order. The drawing helpers share
 * the sheet and get each sprite's corner and size in pixels. GenerateFiles runs Generate and
 * writes both results into a folder.
 */
#include "engine/render/ArtGenerator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/json/JsonRecord.h"
#include "engine/math/Mathf.h"
#include "engine/render/EmojiPicture.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

struct SpriteSpec {
  // An empty outline, label or emoji means that part is not drawn.
  std::string name, shape = "rect", color = "#ffffff", outline, label, labelColor = "#ffffff", emoji;
  float outlineWidth = 0.0f;
  float labelSize = 0.0f;
  float emojiScale = 0.9f;  // share of the sprite's smaller side the emoji fills
  // Counts only with exactly two entries, as border does with four; otherwise the sprite fills its
  // cell.
  std::vector<int> size;
  std::vector<float> border;
  template <class V>
  void Fields(V& v) {
    v("name", name); v("shape", shape); v("color", color); v("outline", outline); v("outlineWidth", outlineWidth);
    v("label", label); v("labelColor", labelColor); v("labelSize", labelSize); v("size", size); v("border", border);
    v("emoji", emoji); v("emojiScale", emojiScale);
  }
};
struct SheetSpec {
  std::string name;
  std::vector<int> cell{128, 128};
  int columns = 8;
  std::vector<SpriteSpec> sprites;
  template <class V>
  void Fields(V& v) { v("name", name); v("cell", cell); v("columns", columns); v("sprites", sprites); }
};

// Largest sheet side we make; placeholder art never needs more.
constexpr int kMaxSide = 4096;
// Sub-samples per pixel side for smooth shape edges.
constexpr int kSamples = 3;

// Signed inside test in a unit box [-1, 1]^2: true when (x, y) is in the shape.
bool Inside(const std::string& shape, float x, float y, float aspect) {
  const float ax = std::fabs(x), ay = std::fabs(y);
  if (shape == "rect") return ax <= 1 && ay <= 1;
  if (shape == "circle") return x * x + y * y <= 1;
  if (shape == "diamond") return ax + ay <= 1;
  if (shape == "triangle") return y >= -1 && y <= 1 && ax <= (1 + y) * 0.5f;  // apex at the top (y runs down)
  if (shape == "roundrect") {
    const float r = 0.35f;
    // Radii are shares of the half width and half height. A sprite twice as wide as high gets rx
    // 0.175 and ry 0.35, the same number of pixels, so its corners are round. Away from the
    // corners dx or dy is 0 and the test passes.
    const float rx = r / std::max(aspect, 1e-3f) * std::min(aspect, 1.0f), ry = r;
    const float dx = std::max(0.0f, ax - (1 - rx)) / rx, dy = std::max(0.0f, ay - (1 - ry)) / ry;
    return ax <= 1 && ay <= 1 && dx * dx + dy * dy <= 1;
  }
  if (shape == "star") {
    const float angle = std::atan2(x, -y);
    const float radius = std::sqrt(x * x + y * y);
    // k is the position within one of five 72 degree sectors, counted from straight up; the added
    // full turn keeps fmod's input positive. At k = 0 the edge is 1.0, a point of the star, and at
    // k = 0.5 it is 0.45, the notch between two points.
    const float k = std::fmod(angle + Mathf::PI * 2.0f, 2.0f * Mathf::PI / 5.0f) / (2.0f * Mathf::PI / 5.0f);
    const float edge = 0.45f + 0.55f * std::fabs(1.0f - 2.0f * k);
    return radius <= edge;
  }
  // An unknown shape name covers nothing, so only the emoji and label appear.
  return false;
}

// Coverage of the shape in a pixel, and of the shape shrunk by the outline (the fill).
void DrawShape(PixelImage& img, int x0, int y0, int w, int h, const SpriteSpec& s, const Color& fill,
               const std::optional<Color>& outline) {
  const float aspect = static_cast<float>(w) / static_cast<float>(std::max(1, h));
  const float ow = outline ? s.outlineWidth : 0.0f;
  // The outline takes its width from both sides: 5 pixels on a width of 100 leave a scale of 0.9.
  // Without an outline the scale is 1, so inner equals outer.
  const float sx = ow > 0 ? std::max(0.0f, 1.0f - 2.0f * ow / static_cast<float>(w)) : 1.0f;
  const float sy = ow > 0 ? std::max(0.0f, 1.0f - 2.0f * ow / static_cast<float>(h)) : 1.0f;
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      int outer = 0, inner = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          // Samples sit at the centres of the sub-cells: in a sprite 4 pixels wide the first is at
          // 0.5 / 3 of a pixel, which maps to about -0.917.
          const float u = ((static_cast<float>(px) + (static_cast<float>(i) + 0.5f) / kSamples) / static_cast<float>(w)) * 2 - 1;
          const float v = ((static_cast<float>(py) + (static_cast<float>(j) + 0.5f) / kSamples) / static_cast<float>(h)) * 2 - 1;
          if (Inside(s.shape, u, v, aspect)) {
            ++outer;
            // Dividing by the scale tests the shrunken shape: at 0.9 a sample at 0.95 becomes
            // about 1.06 and falls into the outline. The lower bound avoids a division by zero
            // when the outline takes up the whole sprite.
            if (Inside(s.shape, u / std::max(sx, 1e-3f), v / std::max(sy, 1e-3f), aspect)) ++inner;
          }
        }
      }
      constexpr float total = kSamples * kSamples;
      // The outline is laid down with the whole outer coverage and the fill blended over it. With
      // outer 9 and inner 4 the pixel gets full outline, then 4/9 fill, so no gap shows between
      // the two.
      if (outline && outer > inner) {
        img.BlendPixel(x0 + px, y0 + py, outline->WithAlpha(outline->a * static_cast<float>(outer) / total));
      }
      if (inner > 0) {
        img.BlendPixel(x0 + px, y0 + py, fill.WithAlpha(fill.a * static_cast<float>(inner) / total));
      }
    }
  }
}

void DrawLabel(PixelImage& img, int x0, int y0, int w, int h, const SpriteSpec& s, const Color& color) {
  if (s.label.empty()) return;
  // Without a label size the text is half the sprite's height, but at least 8.
  const int size = s.labelSize > 0 ? static_cast<int>(s.labelSize) : std::max(8, h / 2);
  const auto font = Font::Get(size);
  if (!font) return;
  const PixelImage glyphs = font->Rasterize(s.label);
  const int gx = x0 + (w - glyphs.width) / 2, gy = y0 + (h - glyphs.height) / 2;
  for (int y = 0; y < glyphs.height; ++y) {
    for (int x = 0; x < glyphs.width; ++x) {
      const int tx = gx + x, ty = gy + y;
      // A label larger than the sprite starts outside it; cutting it off here keeps it out of
      // neighbouring cells.
      if (tx < x0 || ty < y0 || tx >= x0 + w || ty >= y0 + h) continue;
      const Color g = glyphs.GetPixel(x, y);
      // Only the glyph's alpha is used, as coverage; the colour comes from the description.
      if (g.a > 0) img.BlendPixel(tx, ty, color.WithAlpha(color.a * g.a));
    }
  }
}

void DrawEmoji(PixelImage& img, int x0, int y0, int w, int h, const SpriteSpec& s) {
  if (s.emoji.empty()) return;
  // At the default 0.9 a sprite of 128 by 64 asks for a picture of side 58, from 57.6 rounded.
  const int side = std::max(1, static_cast<int>(std::lround(std::min(w, h) * std::clamp(s.emojiScale, 0.05f, 1.0f))));
  const PixelImage picture = EmojiPicture::Render(s.emoji, side);
  const int px = x0 + (w - picture.width) / 2, py = y0 + (h - picture.height) / 2;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color c = picture.GetPixel(x, y);
      if (c.a > 0) img.BlendPixel(px + x, py + y, c);
    }
  }
}

}  // namespace

bool ArtGenerator::Generate(std::string_view description, Result& result, std::string& error) {
  SheetSpec layout;
  if (!json::FromText(description, layout) || layout.name.empty() || layout.cell.size() != 2 || layout.cell[0] <= 0 ||
      layout.cell[1] <= 0 || layout.columns <= 0) {
    error = "a description needs a name, a cell size and a column count";
    return false;
  }
  const int cw = layout.cell[0], ch = layout.cell[1];
  const int count = static_cast<int>(layout.sprites.size());
  // The sheet is no wider than its sprites need: 3 sprites in 8 columns make 3 by 1, and 10 make 8
  // by 2. With no sprites it is a single empty cell.
  const int columns = std::max(1, std::min(layout.columns, count));
  const int rows = std::max(1, (count + columns - 1) / columns);
  if (cw * columns > kMaxSide || ch * rows > kMaxSide) {
    error = "the sheet would be larger than 4096 pixels";
    return false;
  }
  // The result is filled from here on, so after a later failure it may hold a partly drawn sheet;
  // use it only when the call returns true.
  result.name = layout.name;
  result.sheet = PixelImage(cw * columns, ch * rows);
  json::Json sprites = json::Json::array();
  for (int i = 0; i < count; ++i) {
    const SpriteSpec& s = layout.sprites[static_cast<std::size_t>(i)];
    const auto fill = Color::FromHex(s.color);
    // Kept apart from a failed parse: no outline is allowed, but an outline colour that cannot be
    // read is an error.
    const auto outline = s.outline.empty() ? std::optional<Color>() : Color::FromHex(s.outline);
    const auto labelColor = Color::FromHex(s.labelColor);
    if (s.name.empty() || !fill || !labelColor || (!s.outline.empty() && !outline)) {
      error = "sprite " + std::to_string(i) + " needs a name and colours written #rrggbb";
      return false;
    }
    // Clamped to the cell so a sprite cannot reach into the next one; a smaller sprite sits at the
    // cell's top left.
    const int w = s.size.size() == 2 ? std::clamp(s.size[0], 1, cw) : cw;
    const int h = s.size.size() == 2 ? std::clamp(s.size[1], 1, ch) : ch;
    // With 8 columns of 128 pixel cells, sprite 9 lands in column 1 of row 1, at (128, 128).
    const int x0 = (i % columns) * cw, y0 = (i / columns) * ch;
    if (s.shape != "none") {
      DrawShape(result.sheet, x0, y0, w, h, s, *fill, outline);
    }
    DrawEmoji(result.sheet, x0, y0, w, h, s);
    DrawLabel(result.sheet, x0, y0, w, h, s, *labelColor);
    json::Json entry = {{"name", s.name}, {"x", x0}, {"y", y0}, {"w", w}, {"h", h}};
    if (s.border.size() == 4) entry["border"] = s.border;
    sprites.push_back(entry);
  }
  // The texture name must match the file GenerateFiles writes beside this description.
  json::Json sheet = {{"texture", layout.name + ".png"}, {"sprites", sprites}};
  result.sheetJson = sheet.dump(2);
  return true;
}

bool ArtGenerator::GenerateFiles(std::string_view description, const std::string& folder, std::string& error) {
  Result result;
  if (!Generate(description, result, error)) {
    return false;
  }
  std::error_code ec;
  // An error here is not reported by itself; without a usable folder, saving the picture fails
  // next.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path dir(folder);
  // The picture is written first, so it stays on disk if the description cannot be opened.
  if (!result.sheet.SavePng((dir / (result.name + ".png")).string())) {
    error = "cannot write the picture";
    return false;
  }
  std::ofstream out(dir / (result.name + ".sheet.json"));
  out << result.sheetJson << '\n';
  if (!out) {
    error = "cannot write the sheet description";
    return false;
  }
  return true;
}

}  // namespace engine
