#pragma once

namespace engine {

// Registers the picture loaders with AssetLoaders (once; later calls do nothing):
//   Texture      "<path>.png"
//   SpriteSheet  "<path>.sheet.json" (see SpriteSheet), its sprites as sub-assets
//   Sprite       the sprites of "<path>.sheet.json" (the first is the main one), or a whole
//                "<path>.png" as one sprite
void RegisterRenderAssetLoaders();

}  // namespace engine
