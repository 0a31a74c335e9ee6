#pragma once

#include <string>

namespace engine {

// A text or byte file read as it is.
struct TextAsset {
  std::string text;
};

}  // namespace engine
