/*
 * Builds a sheet from a JSON description: the text is parsed into plain records, the picture is
 * loaded, and each record becomes a sprite sharing ownership of that one texture. Load only reads
 * the file and passes its text and folder on to FromText, which does the rest. Sprites keep their
 * order in the JSON, and that order is their index; lookup by name finds the index first and then
 * goes through Get.
 */
#include "engine/render/SpriteSheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
struct SpriteRecord {
  std::string name;
  float x = 0, y = 0, w = 0, h = 0;
  std::vector<float> pivot;
  std::vector<float> border;
  float pixelsPerUnit = 100.0f;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("x", x);
    v("y", y);
    v("w", w);
    v("h", h);
    v("pivot", pivot);
    v("border", border);
    v("pixelsPerUnit", pixelsPerUnit);
  }
};
struct SheetRecord {
  std::string texture;
  std::vector<SpriteRecord> sprites;
  template <class V>
  void Fields(V& v) {
    v("texture", texture);
    v("sprites", sprites);
  }
};
}  // namespace

SpriteSheet::SpriteSheet(std::shared_ptr<Texture> texture, std::vector<std::shared_ptr<Sprite>> sprites)
    : texture_(std::move(texture)), sprites_(std::move(sprites)) {}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(const std::string& jsonPath) {
  std::ifstream in(jsonPath);
  if (!in) {
    Log::Error(Format("[Render] sprite sheet {0} not found", jsonPath));
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return FromText(text.str(), std::filesystem::path(jsonPath).parent_path().string());
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromText(std::string_view json, const std::string& folder) {
  SheetRecord record;
  if (!json::FromText(json, record) || record.texture.empty()) {
    Log::Error("[Render] sprite sheet description is malformed");
    return nullptr;
  }
  // Joined with operator/, so an absolute texture path replaces the folder instead of being
  // appended to it.
  auto texture = Texture::Load((std::filesystem::path(folder) / record.texture).string());
  if (!texture) {
    return nullptr;
  }
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (const SpriteRecord& r : record.sprites) {
    auto s = std::make_shared<Sprite>();
    s->name = r.name;
    s->texture = texture;
    s->rect = {r.x, r.y, r.w, r.h};
    if (r.pivot.size() == 2) {
      s->pivot = {r.pivot[0], r.pivot[1]};
    }
    // The order is left, bottom, right, top. A list of any other length is ignored and the four
    // borders stay 0.
    if (r.border.size() == 4) {
      s->borderLeft = r.border[0];
      s->borderBottom = r.border[1];
      s->borderRight = r.border[2];
      s->borderTop = r.border[3];
    }
    s->pixelsPerUnit = r.pixelsPerUnit > 0 ? r.pixelsPerUnit : 100.0f;
    sprites.push_back(std::move(s));
  }
  return std::make_shared<SpriteSheet>(std::move(texture), std::move(sprites));
}

std::shared_ptr<const Sprite> SpriteSheet::Get(int index) const {
  // The sign is tested before the cast, since -1 would become a huge size_t. Find relies on this:
  // the -1 for an unknown name comes out as null.
  return index >= 0 && static_cast<std::size_t>(index) < sprites_.size() ? sprites_[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<const Sprite> SpriteSheet::Find(std::string_view name) const { return Get(IndexOf(name)); }

int SpriteSheet::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    // The first match wins, so a later sprite with a duplicate name can be reached only by index.
    if (sprites_[i]->name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace engine
