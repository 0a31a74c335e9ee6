#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/AssetLoaders.h"

namespace engine::testing {

// Sprites without pictures: a ".sheet" file names one sprite a line (an empty sheet is an
// error), and each sprite's texture is left empty. Stands in for the renderer's sprite sheet
// loader.
inline void RegisterSampleSpriteLoader() {
  engine::AssetLoaders::RegisterWithSubAssets<engine::Sprite>(
      {".sheet"}, [](const engine::AssetFile& file, std::string& error) {
        std::vector<engine::LoadedAsset> sprites;
        if (const auto text = engine::AssetLoaders::ReadText(file, error)) {
          std::istringstream lines(*text);
          std::string name;
          while (std::getline(lines, name)) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            sprites.push_back({name, std::move(sprite)});
          }
          if (sprites.empty()) {
            error = "an empty sheet";
          }
        }
        return sprites;
      });
}

}  // namespace engine::testing
