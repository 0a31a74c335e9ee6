#pragma once

#include <string>

namespace game {

enum class GraphicMixedType { All = 0, Cash = 1, Cola = 2, Cashs = 3, SmallCash = 4 };

// Rewrites the generic inline sprite tags of a rich text for the town in play.
class GraphicMixedUtil {
 public:
  static constexpr const char* spriteFormat = "<sprite={0}>";

  // The text unchanged when the town has no row of sprite ids.
  static std::string GraphicMixedFormat(std::string text, GraphicMixedType type);
};

}  // namespace game
