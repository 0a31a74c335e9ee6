#include "engine/render/TextBlock.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {

bool TextBlock::Update(std::string_view text, const TextSettings& s, float width, float height) {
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
  pieces_.assign(layout_.items.size(), nullptr);
  return true;
}

void TextBlock::Draw(Renderer& renderer, const Matrix4x4& m, const Rect& local, const Color& color) {
  for (std::size_t i = 0; i < layout_.items.size(); ++i) {
    const TextLayoutResult::Item& item = layout_.items[i];
    const Texture* texture = nullptr;
    Rect uv(0, 0, 1, 1);
    Rect box = item.box;
    Color tint = item.color ? item.color->WithAlpha(item.color->a * color.a) : color;
    if (item.spriteIndex >= 0) {
      const auto sprite = settings_.sprites ? settings_.sprites->Get(item.spriteIndex) : nullptr;
      if (!sprite) {
        continue;
      }
      texture = sprite->texture.get();
      uv = sprite->uv();
      if (!item.color) {
        tint = Color::white().WithAlpha(color.a);
      }
    } else {
      if (!pieces_[i]) {
        if (const auto font = Font::Get(item.fontSize, settings_.fontPath, item.style)) {
          PixelImage pixels = font->Rasterize(item.text);
          if (!pixels.empty()) {
            pieces_[i] = std::make_shared<Texture>(std::move(pixels), "text");
          }
        }
      }
      if (!pieces_[i]) {
        continue;
      }
      texture = pieces_[i].get();
      box.width = static_cast<float>(texture->width());
      box.height = static_cast<float>(texture->height());
    }
    const float left = local.xMin() + box.xMin();
    const float right = local.xMin() + box.xMax();
    const float top = local.yMax() - box.yMin();
    const float bottom = local.yMax() - box.yMax();
    const Vector2 corners[4] = {m.MultiplyPoint({left, top, 0}).xy(), m.MultiplyPoint({right, top, 0}).xy(),
                                m.MultiplyPoint({right, bottom, 0}).xy(), m.MultiplyPoint({left, bottom, 0}).xy()};
    renderer.DrawQuad(texture, corners, tint, uv);
  }
}

}  // namespace engine
