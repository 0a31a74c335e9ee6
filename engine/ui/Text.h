#pragma once

#include <memory>
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SpriteSheet;

// A label: rich text (see ParseRichText) laid out in the rectangle with the font at a fixed
// pixel size (no auto-size). Not a pointer target unless asked.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36.0f;
  std::string fontPath = Font::kDefaultPath;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;
  std::shared_ptr<const SpriteSheet> spriteAsset;  // for <sprite=N>

  void CopyStateFrom(const Component& original) override;

  // Size the text wants: its widest line unwrapped, and its height wrapped in the rectangle.
  float preferredWidth();
  float preferredHeight();
  const TextLayoutResult& layout();
  // What the label keeps rasterized, as of its last draw.
  const TextBlock& textBlock() const { return block_; }

  void Draw(const UiDrawContext& context) override;

 private:
  // The settings from the fields, kept in one member so a steady label copies no strings.
  const TextSettings& Settings();
  TextSettings settings_;
  TextBlock block_;
};

}  // namespace engine
