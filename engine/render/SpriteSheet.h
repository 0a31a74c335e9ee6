#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites cut from one texture, by index (as "<sprite=N>" counts them) and by name. Read from
// a JSON description beside its picture:
//   {"texture": "icons.png", "sprites": [{"name": "cash", "x": 0, "y": 0, "w": 64, "h": 64,
//     "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]}
class SpriteSheet {
 public:
  SpriteSheet() = default;
  SpriteSheet(std::shared_ptr<Texture> texture, std::vector<std::shared_ptr<Sprite>> sprites);

  // Reads the description and its picture (a path relative to the description's folder);
  // nothing, with a log line, when either is missing or malformed.
  static std::shared_ptr<SpriteSheet> Load(const std::string& jsonPath);
  static std::shared_ptr<SpriteSheet> FromText(std::string_view json, const std::string& folder);

  std::size_t size() const { return sprites_.size(); }
  // Null outside the range or for an unknown name.
  std::shared_ptr<const Sprite> Get(int index) const;
  std::shared_ptr<const Sprite> Find(std::string_view name) const;
  int IndexOf(std::string_view name) const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

 private:
  std::shared_ptr<Texture> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
