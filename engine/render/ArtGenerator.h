#pragma once

#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

// Makes placeholder art: a sprite sheet of coloured shapes with labels, from a description
//   {"name": "Icons", "cell": [128, 128], "columns": 8,
//    "sprites": [{"name": "cash", "shape": "circle", "color": "#3cb043", "outline": "#1e5a22",
//                 "outlineWidth": 6, "label": "$", "labelColor": "#ffffff", "labelSize": 64,
//                 "size": [128, 128], "border": [0, 0, 0, 0]}]}
// Shapes: rect, roundrect, circle, diamond, triangle, star, none (label only). "emoji" (UTF-8)
// draws a colour emoji over the shape, filling "emojiScale" (0.9) of it. A sprite's size
// defaults to the cell. The sheet is <name>.png with <name>.sheet.json beside it (see
// SpriteSheet), so Resources can load it by path.
class ArtGenerator {
 public:
  struct Result {
    PixelImage sheet;
    std::string sheetJson;
    std::string name;
  };

  // False, with the reason in error, for a malformed description.
  static bool Generate(std::string_view description, Result& result, std::string& error);
  // Generates and writes both files into a folder.
  static bool GenerateFiles(std::string_view description, const std::string& folder, std::string& error);
};

}  // namespace engine
