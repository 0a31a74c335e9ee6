/*
 * Keeps a laid-out text and draws it as textured quads, rasterizing just the stretches of text
 * that are in sight. Update redoes the layout when an input changes and drops the old pieces. Draw
 * maps the visible area back into the block's local space, has PieceFor supply a texture for each
 * text item in sight, draws the shadow pass before the text pass, and lets go of pieces it did not
 * use. The entries of pieces_ match layout_.items by index, and live_ lists the indices whose
 * piece holds a texture, so these must change together.
 */
#include "engine/render/TextBlock.h"

#include <algorithm>
#include <span>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// UTF-8 continuation bytes start with the bits 10. In the pair C3 A9, A9 & C0 is 80, so it
// continues a character; C3 & C0 is C0, so it starts one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character boundary at or before a byte offset.
std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t at) {
  while (at > 0 && at < text.size() && IsContinuation(text[at])) --at;
  return at;
}

// The character boundary after the one at a byte offset.
std::size_t NextBoundary(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

// The byte length of the longest prefix, cut at a character, no wider than a width.
std::size_t PrefixNoWiderThan(const Font& font, std::string_view text, float width) {
  if (width <= 0.0f) {
    return 0;
  }
  // Binary search between a length that fits and one that counts as too long; starting one past
  // the size lets the whole text be the answer. For 5 bytes it begins with 0 and 6 and tries 3. It
  // relies on the width not shrinking as the prefix grows.
  std::size_t fits = 0, fails = text.size() + 1;
  while (fails - fits > 1) {
    const std::size_t mid = fits + (fails - fits) / 2;
    (font.MeasureWidth(text.substr(0, BoundaryAtOrBefore(text, mid))) <= width ? fits : fails) = mid;
  }
  return BoundaryAtOrBefore(text, fits);
}

// Where an item lands in local space (y up) when its block's rectangle is `rect`.
Rect ItemRect(const Rect& rect, const Rect& box) {
  // The item's box is measured down from the block's top, so y flips: with yMax 100, a box from 10
  // to 30 lands at 70 to 90.
  return Rect::MinMax(rect.xMin() + box.xMin(), rect.yMax() - box.yMax(), rect.xMin() + box.xMax(),
                      rect.yMax() - box.yMin());
}

}  // namespace

bool TextBlock::Update(std::string_view text, const TextSettings& s, float width, float height) {
  // A setting that affects the layout has to be compared here, or changing it alone would leave
  // the old layout in place.
  const bool same = text == text_ && width == width_ && height == height_ && s.fontSize == settings_.fontSize &&
                    s.fontPath == settings_.fontPath && s.alignment == settings_.alignment && s.wrap == settings_.wrap &&
                    s.richText == settings_.richText && s.lineSpacing == settings_.lineSpacing &&
                    s.sprites == settings_.sprites;
  if (same) {
    return false;
  }
  text_ = std::string(text);
  settings_ = s;
  width_ = width;
  height_ = height;
  layout_ = LayoutText(text_, settings_, width, height);
  // Pieces and live indices refer to items of the previous layout, so both are reset along with
  // it.
  pieces_.assign(layout_.items.size(), Piece{});
  live_.clear();
  return true;
}

std::size_t TextBlock::textureBytes() const {
  std::size_t bytes = 0;
  for (const std::size_t i : live_) {
    const Texture& t = *pieces_[i].texture;
    bytes += static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()) * 4;
  }
  return bytes;
}

const TextBlock::Piece* TextBlock::PieceFor(std::size_t index, float from, float to) {
  const TextLayoutResult::Item& item = layout_.items[index];
  Piece& piece = pieces_[index];
  // The cached piece serves if it covers from..to: one at offset 100 and 500 wide covers 150..600.
  // A side that already reaches the end of the text counts as covered whatever its measured width.
  if (piece.texture && (piece.begin == 0 || piece.offset <= from) &&
      (piece.end == item.text.size() || piece.offset + static_cast<float>(piece.texture->width()) >= to)) {
    return &piece;
  }
  const auto font = Font::Get(item.fontSize, settings_.fontPath, item.style);
  if (!font) {
    return nullptr;
  }
  // Takes the index out of live_ as well, so the push_back below cannot list it twice, and an
  // empty raster leaves no stale entry behind.
  Release(index);
  std::size_t begin = 0, end = item.text.size();
  if (item.box.width > kMaxPieceWidth) {
    // Around what is in sight, with the room left split to both sides.
    const float margin = std::max(0.0f, (kMaxPieceWidth - (to - from)) * 0.5f);
    const float left = std::max(0.0f, from - margin);
    begin = PrefixNoWiderThan(*font, item.text, left);
    // One character more: the one that reaches past the right edge.
    end = NextBoundary(item.text, PrefixNoWiderThan(*font, item.text, std::min(left + kMaxPieceWidth, to)));
  }
  PixelImage pixels = font->Rasterize(std::string_view(item.text).substr(begin, end - begin));
  if (pixels.empty()) {
    return nullptr;
  }
  piece.texture = std::make_shared<Texture>(std::move(pixels), "text");
  piece.begin = begin;
  piece.end = end;
  // Measured from the real cut, which lies on a character boundary at or before left; Draw shifts
  // the quad by this amount so the glyphs stay in place.
  piece.offset = begin > 0 ? font->MeasureWidth(std::string_view(item.text).substr(0, begin)) : 0.0f;
  live_.push_back(index);
  return &piece;
}

void TextBlock::Release(std::size_t index) {
  if (!pieces_[index].texture) {
    return;
  }
  pieces_[index].texture.reset();
  std::erase(live_, index);
}

void TextBlock::Draw(Renderer& renderer, const Matrix4x4& m, const Rect& local, const Color& color, const Rect& visible,
                     const std::optional<Shadow>& shadow) {
  const Rect target(0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height()));
  // With no preimage no pass is set up, so nothing is drawn and the loop at the end drops every
  // live piece.
  const std::optional<Rect> inSight = m.PlanePreimage(visible.Intersect(target));
  struct Pass {
    Rect rect;    // the block's rectangle
    Rect region;  // the part of it in sight
    Color color;
  };
  Pass passes[2];
  int passCount = 0;
  if (inSight && shadow) {
    const Rect moved(local.x + shadow->offset.x, local.y + shadow->offset.y, local.width, local.height);
    passes[passCount++] = {moved, moved.Intersect(*inSight), shadow->color};
  }
  if (inSight) {
    passes[passCount++] = {local, local.Intersect(*inSight), color};
  }
  const std::span<const Pass> drawing(passes, static_cast<std::size_t>(passCount));

  // Rasterized first, then drawn pass by pass, so the shadow lies under every line.
  for (std::size_t i = 0; i < layout_.items.size(); ++i) {
    const TextLayoutResult::Item& item = layout_.items[i];
    if (item.spriteIndex >= 0) {
      continue;
    }
    // Starts inverted, so an item no pass shows fails the from < to test. Otherwise the range is
    // the union over the passes: 0..120 for the shadow and 10..130 for the text give 0..130, and
    // one texture serves both.
    float from = item.box.width, to = 0.0f;
    for (const Pass& pass : drawing) {
      const Rect at = ItemRect(pass.rect, item.box);
      if (at.Overlaps(pass.region)) {
        from = std::min(from, std::max(0.0f, pass.region.xMin() - at.xMin()));
        to = std::max(to, std::min(item.box.width, pass.region.xMax() - at.xMin()));
      }
    }
    if (from < to && PieceFor(i, from, to)) {
      pieces_[i].used = true;
    }
  }
  for (const Pass& pass : drawing) {
    for (std::size_t i = 0; i < layout_.items.size(); ++i) {
      const TextLayoutResult::Item& item = layout_.items[i];
      const Texture* texture = nullptr;
      Rect uv(0, 0, 1, 1);
      Rect box = item.box;
      // An item's own colour is faded by the pass: alpha 0.5 in a pass of alpha 0.5 gives 0.25.
      Color tint = item.color ? item.color->WithAlpha(item.color->a * pass.color.a) : pass.color;
      if (item.spriteIndex >= 0) {
        const auto sprite = settings_.sprites ? settings_.sprites->Get(item.spriteIndex) : nullptr;
        if (!sprite || !ItemRect(pass.rect, box).Overlaps(pass.region)) {
          continue;
        }
        texture = sprite->texture.get();
        uv = sprite->uv();
        if (!item.color) {
          tint = Color::white().WithAlpha(pass.color.a);
        }
      } else {
        const Piece& piece = pieces_[i];
        // The flag is set only after PieceFor returned a piece, so the texture is not null past
        // this point.
        if (!piece.used) {
          continue;
        }
        texture = piece.texture.get();
        // The quad takes the texture's own size, not the item's, because the piece may hold only
        // part of the text.
        box = Rect(box.x + piece.offset, box.y, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height()));
      }
      const float left = pass.rect.xMin() + box.xMin();
      const float right = pass.rect.xMin() + box.xMax();
      const float top = pass.rect.yMax() - box.yMin();
      const float bottom = pass.rect.yMax() - box.yMax();
      // Each corner is transformed by itself, so a rotated block gives a rotated quad.
      const Vector2 corners[4] = {m.MultiplyPoint({left, top, 0}).xy(), m.MultiplyPoint({right, top, 0}).xy(),
                                  m.MultiplyPoint({right, bottom, 0}).xy(), m.MultiplyPoint({left, bottom, 0}).xy()};
      renderer.DrawQuad(texture, corners, tint, uv);
    }
  }

  // What was not drawn this time goes.
  for (std::size_t k = live_.size(); k-- > 0;) {
    Piece& piece = pieces_[live_[k]];
    if (!piece.used) {
      piece.texture.reset();
      live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // The reference points into pieces_, so it outlives the erase from live_. The flag has to be
    // cleared, or the next Draw would take the piece as already in sight.
    piece.used = false;
  }
}

}  // namespace engine
