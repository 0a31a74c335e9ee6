/*
 * Registers callbacks with AssetLoaders that turn picture files and sprite sheet files into
 * textures, sheets and sprites. Each callback gets the file and an error string, and hands back
 * either one asset or a list of named ones; when loading fails the result is null or an empty
 * list. The sheet and sprite callbacks share one reading step, so both types accept a sheet file
 * by the same rules.
 */
#include "engine/render/RenderAssetLoaders.h"

#include "engine/resources/AssetLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

std::shared_ptr<SpriteSheet> ReadSheet(const AssetFile& file, std::string& error) {
  const auto text = AssetLoaders::ReadText(file, error);
  if (!text) {
    return nullptr;
  }
  auto sheet = SpriteSheet::FromText(*text, file.path.parent_path().string());
  if (!sheet) {
    error = "not a sprite sheet";
  }
  return sheet;
}

bool IsSheet(const AssetFile& file) {
  const std::string name = file.path.filename().string();
  // The name must be longer than the 11 characters of the ending, so a file called just
  // .sheet.json does not count. hero.sheet.json has 15 characters and is compared from position 4.
  return name.size() > 11 && name.compare(name.size() - 11, 11, ".sheet.json") == 0;
}

}  // namespace

void RegisterRenderAssetLoaders() {
  static bool registered = false;
  if (registered) {
    return;
  }
  registered = true;
  AssetLoaders::Register<Texture>({".png"}, [](const AssetFile& file, std::string& error) -> std::shared_ptr<const Texture> {
    auto texture = Texture::Load(file.path.string());
    if (!texture) {
      error = "not a picture";
    }
    return texture;
  });
  AssetLoaders::RegisterWithSubAssets<SpriteSheet>({".sheet.json"}, [](const AssetFile& file, std::string& error) {
    std::vector<LoadedAsset> assets;
    if (auto sheet = ReadSheet(file, error)) {
      assets.push_back({file.name, sheet});
    }
    return assets;
  });
  AssetLoaders::RegisterWithSubAssets<Sprite>({".sheet.json", ".png"}, [](const AssetFile& file, std::string& error) {
    std::vector<LoadedAsset> assets;
    if (IsSheet(file)) {
      if (auto sheet = ReadSheet(file, error)) {
        for (const auto& sprite : sheet->sprites()) {
          assets.push_back({sprite->name, std::shared_ptr<const Sprite>(sprite)});
        }
      }
    } else if (auto texture = Texture::Load(file.path.string())) {
      auto sprite = Sprite::FromTexture(texture);
      // A whole picture is named after its file without the ending: ui/coin.png gives a sprite
      // called coin.
      sprite->name = file.path.stem().string();
      assets.push_back({sprite->name, std::shared_ptr<const Sprite>(sprite)});
    } else {
      error = "not a picture";
    }
    return assets;
  });
}

}  // namespace engine
