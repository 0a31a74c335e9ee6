/*
 * Feeds the label's public fields into a text block that lays out and draws them. The fields can
 * change at any time without notice, so measuring, layout and drawing each gather the settings
 * again through Settings().
 */
#include "engine/ui/Text.h"

#include "engine/render/Material.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const TextSettings& Text::Settings() {
  TextSettings& s = settings_;
  s.fontSize = fontSize;
  s.fontPath = fontPath;
  s.alignment = alignment;
  s.wrap = wrap;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  // A bare pointer: spriteAsset holds the ownership, and refreshing it on each call keeps it in
  // step with that field.
  s.sprites = spriteAsset.get();
  return s;
}

const TextLayoutResult& Text::layout() {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  block_.Update(text, Settings(), r.width, r.height);
  return block_.layout();
}

float Text::preferredWidth() { return PreferredTextSize(text, Settings(), 0.0f).x; }

float Text::preferredHeight() {
  const RectTransform* rt = rectTransform();
  return PreferredTextSize(text, Settings(), rt ? rt->rect().width : 0.0f).y;
}

void Text::Draw(const UiDrawContext& ctx) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) {
    return;
  }
  // Brings the block up to date with the current text, settings and rectangle before it is drawn
  // below.
  layout();
  Color tint = color.WithAlpha(color.a * ctx.alpha);
  std::optional<TextBlock::Shadow> shadow;
  if (material && material->shader() == Material::kTextShadow) {
    const float offset = material->GetFloat("_ShadowOffset", 2.0f);
    const Color shadowColor = material->GetColor("_ShadowColor", Color::black());
    // The shadow fades with the label: a text alpha of 0.5 under a group alpha of 0.5 gives 0.25,
    // and a shadow alpha of 0.8 then ends at 0.2.
    shadow = TextBlock::Shadow{{offset, -offset}, shadowColor.WithAlpha(shadowColor.a * tint.a)};
  } else if (material && material->shader() == Material::kGrey) {
    tint = tint.Greyscale();
  }
  block_.Draw(ctx.renderer, ctx.localToDevice, rt->rect(), tint, ctx.visible, shadow);
}

void Text::CopyStateFrom(const Component& original) {
  Graphic::CopyStateFrom(original);
  CopyMembers(*this, original, &Text::text, &Text::fontSize, &Text::fontPath, &Text::alignment, &Text::wrap,
              &Text::richText, &Text::lineSpacing, &Text::spriteAsset);
}

}  // namespace engine
