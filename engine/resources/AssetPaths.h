#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the shipped assets lie: a root folder (a setting, --assets-dir; by default the
// source tree's "assets") holding "Resources" (built-in assets) and "StreamingAssets"
// (content bundles). Main thread.
class AssetPaths {
 public:
  static std::filesystem::path Root();
  // An empty path restores the default.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path ResourcesFolder();
  static std::filesystem::path StreamingAssetsFolder();

  // The file named by a relative asset path inside a folder; none for an empty or absolute
  // path or one that climbs out with "..", so asset names can never reach other files.
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace engine
