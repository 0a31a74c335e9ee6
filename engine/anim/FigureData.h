#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The animations of a walking figure or runner, read from JSON:
//   {"animations": [{"name": "walk", "length": 0.8, "fps": 10, "frames": ["walk_0", "walk_1"],
//                    "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [0.4, 4], [0.8, 0]]}]}]}
// Frames name sprites of the figure's sprite sheet, shown one after another at fps on the
// figure's image; curves move its parts as clip curves do.
struct FigureData {
  struct Animation {
    AnimationClip clip;
    float fps = 10.0f;
    std::vector<std::string> frames;
  };
  std::vector<Animation> animations;

  const Animation* Find(std::string_view name) const;
  static std::shared_ptr<FigureData> FromText(std::string_view json, std::string& error);
};

}  // namespace engine
