#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/AssetLoaders.h"

// A settings record as the game writes them.
struct SampleSettings {
  std::string title = "none";
  int level = 1;
  std::vector<double> rates;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("level", level);
    v("rates", rates);
  }
};

// A stand-in for a sprite of a sprite sheet: a ".sheet" file lists one sprite name a line.
struct SampleSprite {
  std::string name;

  static void RegisterLoader() {
    engine::AssetLoaders::RegisterWithSubAssets<SampleSprite>(
        {".sheet"}, [](const engine::AssetFile& file, std::string& error) {
          std::vector<engine::LoadedAsset> sprites;
          if (const auto text = engine::AssetLoaders::ReadText(file, error)) {
            std::istringstream lines(*text);
            std::string name;
            while (std::getline(lines, name)) {
              sprites.push_back({name, std::make_shared<const SampleSprite>(SampleSprite{name})});
            }
            if (sprites.empty()) {
              error = "an empty sheet";
            }
          }
          return sprites;
        });
  }
};

// A type nobody registered a loader for.
struct Unloadable {};
