#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The file an asset loader reads: where it lies and the asset's name (a resource path or
// a name inside a content bundle).
struct AssetFile {
  std::filesystem::path path;
  std::string name;
};

}  // namespace engine
